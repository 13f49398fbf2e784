<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>EqualiserFit</name>
    <message>
        <source>The scene slot must be 0 (SING) or 1 (DISCO).</source>
        <translation>場景位置必須是 0（SING）或 1（DISCO）。</translation>
    </message>
    <message>
        <source>There is no such page.</source>
        <translation>沒有這個頁面。</translation>
    </message>
    <message>
        <source>The fit range must lie within %1-%2 Hz and span more than half an octave.</source>
        <translation>擬合範圍必須在 %1-%2 Hz 之內，且跨度超過半個倍頻程。</translation>
    </message>
    <message>
        <source>The maximum boost must lie between 0 and 12 dB.</source>
        <translation>最大提升必須在 0 到 12 dB 之間。</translation>
    </message>
    <message>
        <source>The measurement does not cover the fit range %1-%2 Hz.</source>
        <translation>測量結果未涵蓋擬合範圍 %1-%2 Hz。</translation>
    </message>
    <message>
        <source>The processor switches the scenes by itself (automatic scene control), so the equaliser of this page is locked. Switch the automatic control off to fit it.</source>
        <translation>處理器正在自動切換場景（自動場景控制），因此此頁面的均衡已鎖定。請先關閉自動控制再進行擬合。</translation>
    </message>
    <message>
        <source>This page has no equaliser bands to fit.</source>
        <translation>此頁面沒有可擬合的均衡頻段。</translation>
    </message>
    <message>
        <source>The band count must lie between 1 and %1, the bands this page offers.</source>
        <translation>頻段數必須在 1 到 %1 之間（此頁面提供的頻段數）。</translation>
    </message>
</context>
<context>
    <name>FilterImport</name>
    <message>
        <source>high-pass</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>low-pass</source>
        <translation>低通</translation>
    </message>
    <message>
        <source>The processor switches the scenes by itself (automatic scene control), so the equaliser of this page is locked. Switch the automatic control off to import filters.</source>
        <translation>處理器正在自動切換場景（自動場景控制），因此此頁面的均衡已鎖定。請先關閉自動控制再匯入濾波器。</translation>
    </message>
    <message>
        <source>%1 with a Q gives the corner frequency: %2 Hz is the centre %3 Hz</source>
        <translation>帶 Q 值的 %1 給出的是轉折頻率：%2 Hz 對應中心頻率 %3 Hz</translation>
    </message>
    <message>
        <source>%1 with a slope gives the corner frequency: %2 Hz is the centre %3 Hz</source>
        <translation>帶斜率的 %1 給出的是轉折頻率：%2 Hz 對應中心頻率 %3 Hz</translation>
    </message>
    <message>
        <source>empty filter slot</source>
        <translation>空的濾波器位置</translation>
    </message>
    <message>
        <source>the processor has no %1 filter; not part of the curve comparison</source>
        <translation>處理器沒有 %1 濾波器；不參與曲線比較</translation>
    </message>
    <message>
        <source>The file holds no filter that this page can take: %1 filter line(s) read, none of them a band, shelf, high-pass or low-pass filter that is switched on or fits.</source>
        <translation>檔案中沒有此頁面可以採用的濾波器：讀取了 %1 行濾波器，其中沒有已開啟或適用的頻段、擱架、高通或低通濾波器。</translation>
    </message>
    <message>
        <source>Preamp %1 dB (line %2) is not applied: set the page&apos;s level yourself.</source>
        <translation>前級增益 %1 dB（第 %2 行）未套用：請自行設定該頁面的電平。</translation>
    </message>
    <message>
        <source>switched off, and no band is left for it</source>
        <translation>已關閉，且沒有剩餘頻段可用</translation>
    </message>
    <message>
        <source>%1 is not used by the file: set to 0 dB and switched on, keeping frequency, Q and shape.</source>
        <translation>%1 未被檔案使用：設為 0 dB 並開啟，保留頻率、Q 值和形狀。</translation>
    </message>
    <message>
        <source>%1 are not used by the file: set to 0 dB and switched on, keeping frequency, Q and shape.</source>
        <translation>%1 未被檔案使用：設為 0 dB 並開啟，保留頻率、Q 值和形狀。</translation>
    </message>
    <message>
        <source>%1 is hidden from the operator and stays as it is.</source>
        <translation>%1 對操作員隱藏，保持不變。</translation>
    </message>
    <message>
        <source>%1 are hidden from the operator and stay as they are.</source>
        <translation>%1 對操作員隱藏，保持不變。</translation>
    </message>
    <message>
        <source>Fc %1 Hz outside %2-%3 Hz: clamped</source>
        <translation>Fc %1 Hz 超出 %2-%3 Hz：已限制</translation>
    </message>
    <message>
        <source>gain %1 dB outside -24.0..+12.0 dB: clamped</source>
        <translation>增益 %1 dB 超出 -24.0..+12.0 dB：已限制</translation>
    </message>
    <message>
        <source>switched off in the file: the band is switched off</source>
        <translation>檔案中已關閉：該頻段關閉</translation>
    </message>
    <message>
        <source>Q %1 outside %2-%3: clamped</source>
        <translation>Q 值 %1 超出 %2-%3：已限制</translation>
    </message>
    <message>
        <source>slope %1 dB/oct taken as S %2</source>
        <translation>斜率 %1 dB/oct 按 S %2 處理</translation>
    </message>
    <message>
        <source>no Q or slope given: S 1.00 (12 dB/oct) assumed</source>
        <translation>未給出 Q 值或斜率：按 S 1.00（12 dB/oct）處理</translation>
    </message>
    <message>
        <source>shelf slope beyond the slope table (S %1-%2): clamped</source>
        <translation>擱架斜率超出斜率表（S %1-%2）：已限制</translation>
    </message>
    <message>
        <source>taken together with line %1</source>
        <translation>與第 %1 行合併處理</translation>
    </message>
    <message>
        <source>this page has no %1</source>
        <translation>此頁面沒有%1</translation>
    </message>
    <message>
        <source>the page&apos;s %1 is hidden from the operator</source>
        <translation>此頁面的%1對操作員隱藏</translation>
    </message>
    <message>
        <source>the page&apos;s only %1 is taken by line %2</source>
        <translation>此頁面唯一的%1已被第 %2 行佔用</translation>
    </message>
    <message>
        <source>The page&apos;s %1 is not in the file and stays off.</source>
        <translation>檔案中沒有此頁面的%1，它保持關閉。</translation>
    </message>
    <message>
        <source>The page&apos;s %1 is not in the file and stays at %2 Hz.</source>
        <translation>檔案中沒有此頁面的%1，它保持在 %2 Hz。</translation>
    </message>
    <message>
        <source>switched off in the file, and the page&apos;s %1 cannot be switched off</source>
        <translation>檔案中已關閉，但此頁面的%1無法關閉</translation>
    </message>
    <message>
        <source>the page&apos;s %1 is always %2</source>
        <translation>此頁面的%1固定為 %2</translation>
    </message>
    <message>
        <source>switched off in the file: the %1 is off</source>
        <translation>檔案中已關閉：%1關閉</translation>
    </message>
    <message>
        <source>The scene slot must be 0 (SING) or 1 (DISCO).</source>
        <translation>場景位置必須是 0（SING）或 1（DISCO）。</translation>
    </message>
</context>
<context>
    <name>FilterReport</name>
    <message>
        <source>music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>microphones 1/2</source>
        <translation>麥克風 1/2</translation>
    </message>
    <message>
        <source>microphones 3/4</source>
        <translation>麥克風 3/4</translation>
    </message>
    <message>
        <source>effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>main output</source>
        <translation>主輸出</translation>
    </message>
    <message>
        <source>aux output</source>
        <translation>輔助輸出</translation>
    </message>
    <message>
        <source>centre output</source>
        <translation>中置輸出</translation>
    </message>
    <message>
        <source>subwoofer</source>
        <translation>超低音</translation>
    </message>
    <message>
        <source>recording L</source>
        <translation>錄音左</translation>
    </message>
    <message>
        <source>recording R</source>
        <translation>錄音右</translation>
    </message>
    <message>
        <source>device-wide</source>
        <translation>整機</translation>
    </message>
    <message>
        <source>echo equaliser</source>
        <translation>回聲均衡</translation>
    </message>
    <message>
        <source>reverb equaliser</source>
        <translation>混響均衡</translation>
    </message>
    <message>
        <source>effect equaliser</source>
        <translation>效果均衡</translation>
    </message>
    <message>
        <source>(with the line above)</source>
        <translation>（與上一行合併）</translation>
    </message>
    <message>
        <source>off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>not imported</source>
        <translation>未匯入</translation>
    </message>
    <message>
        <source>dropped</source>
        <translation>已丟棄</translation>
    </message>
    <message>
        <source>page %1, %2</source>
        <translation>頁面 %1，%2</translation>
    </message>
    <message>
        <source>page %1 (%2, %3), %4</source>
        <translation>頁面 %1（%2，%3），%4</translation>
    </message>
    <message>
        <source>page %1 (%2), %3</source>
        <translation>頁面 %1（%2），%3</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>濾波器</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>要求值</translation>
    </message>
    <message>
        <source>Realised</source>
        <translation>實現值</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Diff dB</source>
        <translation>差值 dB</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Line %1 skipped (%2): %3</source>
        <translation>跳過第 %1 行（%2）：%3</translation>
    </message>
    <message>
        <source>Import %1 filter(s) into the %2 bands of %3. Largest difference between the requested and the realised curve (20 Hz-20 kHz): %4 dB at %5 Hz.</source>
        <translation>將 %1 個濾波器匯入%3 的 %2 個頻段。要求曲線與實現曲線之間的最大差值（20 Hz-20 kHz）：%4 dB，位於 %5 Hz。</translation>
    </message>
</context>
<context>
    <name>FilterText</name>
    <message>
        <source>The file is larger than 1 MB (%1 bytes); a filter file holds a few kilobytes of text.</source>
        <translation>檔案大於 1 MB（%1 位元組）；濾波器檔案只有幾 KB 的文字。</translation>
    </message>
    <message>
        <source>The file is not a text file: it holds binary data.</source>
        <translation>該檔案不是文字檔：其中含有二進位資料。</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>header or unknown line</source>
        <translation>標題或未知行</translation>
    </message>
    <message>
        <source>preamp value cannot be read</source>
        <translation>無法讀取前級增益值</translation>
    </message>
    <message>
        <source>channel selection: the filters below are taken</source>
        <translation>通道選擇：採用下面的濾波器</translation>
    </message>
    <message>
        <source>channel selection: the filters below are for channel %1</source>
        <translation>通道選擇：下面的濾波器用於通道 %1</translation>
    </message>
    <message>
        <source>for channel %1, not imported (choose channel %1 to take it)</source>
        <translation>用於通道 %1，未匯入（選擇通道 %1 即可採用）</translation>
    </message>
    <message>
        <source>Line %1: more than %2 filter lines; no page has room for that many (15 bands and 2 crossovers at most).</source>
        <translation>第 %1 行：濾波器超過 %2 行；沒有頁面能容納這麼多（最多 15 個頻段和 2 個分頻）。</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>第 %1 行：%2。</translation>
    </message>
</context>
<context>
    <name>LinkTextFormatter</name>
    <message>
        <source> … (%1 bytes)</source>
        <translation> …（%1 位元組）</translation>
    </message>
    <message>
        <source>mode byte %1</source>
        <translation>模式位元組 %1</translation>
    </message>
    <message>
        <source>memory mode %1 (%2)</source>
        <translation>記憶模式 %1（%2）</translation>
    </message>
    <message>
        <source>memory mode %1</source>
        <translation>記憶模式 %1</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>change</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>operation %1</source>
        <translation>操作 %1</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>被拒絕</translation>
    </message>
    <message>
        <source>searching</source>
        <translation>正在搜尋</translation>
    </message>
    <message>
        <source>online</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>已中斷</translation>
    </message>
    <message>
        <source>offline mode</source>
        <translation>離線模式</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>無權存取</translation>
    </message>
    <message>
        <source>address %1</source>
        <translation>位址 %1</translation>
    </message>
    <message>
        <source>%1 Hz, %2, Q %3</source>
        <translation>%1 Hz，%2，Q %3</translation>
    </message>
    <message>
        <source>, type %1</source>
        <translation>，類型 %1</translation>
    </message>
    <message>
        <source>, off</source>
        <translation>，關閉</translation>
    </message>
    <message>
        <source> %1 bands, gain %2</source>
        <translation> %1 個頻段，增益 %2</translation>
    </message>
    <message>
        <source>, %1 off</source>
        <translation>，%1 個關閉</translation>
    </message>
    <message>
        <source> 1 value</source>
        <translation> 1 個數值</translation>
    </message>
    <message>
        <source> %1 values</source>
        <translation> %1 個數值</translation>
    </message>
    <message>
        <source>, %1 bytes</source>
        <translation>，%1 位元組</translation>
    </message>
    <message>
        <source> (the page needs %1)</source>
        <translation>（該頁面需要 %1）</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>頁面 %1</translation>
    </message>
    <message>
        <source> into %1, %2</source>
        <translation> 寫入 %1，%2</translation>
    </message>
    <message>
        <source> into %1</source>
        <translation> 寫入%1</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>寫入%1</translation>
    </message>
    <message>
        <source>kind %1, %2</source>
        <translation>類別 %1，%2</translation>
    </message>
    <message>
        <source> (attempt %1)</source>
        <translation>（第 %1 次嘗試）</translation>
    </message>
    <message>
        <source>device in %1</source>
        <translation>處理器處於%1</translation>
    </message>
    <message>
        <source>%1 items, %2 hidden</source>
        <translation>%1 個項目，%2 個隱藏</translation>
    </message>
    <message>
        <source>, %1 ms</source>
        <translation>，%1 ms</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>資料框</translation>
    </message>
    <message>
        <source>no request waited for it: </source>
        <translation>沒有等待它的請求：</translation>
    </message>
    <message>
        <source> (reduced model)</source>
        <translation>（簡化型號）</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>no reply to %1</source>
        <translation>%1 無回應</translation>
    </message>
    <message>
        <source>wait ended</source>
        <translation>等待結束</translation>
    </message>
    <message>
        <source>%1: the link went offline or the program closes</source>
        <translation>%1：連線已離線或程式正在關閉</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%1: no reply to any attempt</source>
        <translation>%1：所有嘗試均無回應</translation>
    </message>
    <message>
        <source>bad checksum</source>
        <translation>校驗和錯誤</translation>
    </message>
    <message>
        <source>bad length</source>
        <translation>長度錯誤</translation>
    </message>
    <message>
        <source>dropped</source>
        <translation>已丟棄</translation>
    </message>
    <message>
        <source>sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>link</source>
        <translation>連線狀態</translation>
    </message>
</context>
<context>
    <name>ParameterCatalogue</name>
    <message>
        <source>no parameter named &apos;%1&apos; (halvo-ctl list shows the names)</source>
        <translation>沒有名為「%1」的參數（halvo-ctl list 會列出名稱）</translation>
    </message>
    <message>
        <source>no parameter at address %1 (no page block holds it; halvo-ctl list shows the addresses)</source>
        <translation>位址 %1 沒有參數（沒有頁面資料塊包含它；halvo-ctl list 會列出位址）</translation>
    </message>
    <message>
        <source>address %1 is an equaliser band: name a field, e.g. %1.gain</source>
        <translation>位址 %1 是一個均衡頻段：請指明欄位，例如 %1.gain</translation>
    </message>
    <message>
        <source>address %1 holds a single value, not a band</source>
        <translation>位址 %1 是單一數值，不是頻段</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <translation>%1 不是以 %2 為單位的數字</translation>
    </message>
    <message>
        <source>%1 is none of: %2</source>
        <translation>%1 不在可選項中：%2</translation>
    </message>
    <message>
        <source>%1: this parameter has no OFF position</source>
        <translation>%1：此參數沒有 OFF 位置</translation>
    </message>
    <message>
        <source>no parameter at address %1</source>
        <translation>位址 %1 沒有參數</translation>
    </message>
</context>
<context>
    <name>ProcessorSession</name>
    <message>
        <source> [answered No]</source>
        <translation> [已回答「否」]</translation>
    </message>
    <message>
        <source> [cancelled]</source>
        <translation> [已取消]</translation>
    </message>
    <message>
        <source>%1 is hidden from the operator on this processor.</source>
        <translation>%1 在此處理器上對操作員隱藏。</translation>
    </message>
    <message>
        <source>%1 belongs to a scene, and the processor chooses the scene itself (set common.auto-scene 0 first).</source>
        <translation>%1 屬於某個場景，而處理器正在自動選擇場景（請先設定 common.auto-scene 0）。</translation>
    </message>
    <message>
        <source>the processor refused the write of %1 (address %2); it keeps what it held.</source>
        <translation>處理器拒絕寫入 %1（位址 %2），保留原有設定。</translation>
    </message>
    <message>
        <source>the processor refused the switch to %1; it keeps what it held.</source>
        <translation>處理器拒絕切換到 %1，保留原有設定。</translation>
    </message>
    <message>
        <source>%1 after %2 of %3 blocks were written into memory mode %4 (%5); it holds a partly written image until the file is pushed again.</source>
        <translation>%1，此時 %3 個資料塊中已有 %2 個寫入記憶模式 %4（%5）；在重新推送檔案之前，它保存的是部分寫入的設定。</translation>
    </message>
    <message>
        <source>the link was lost</source>
        <translation>連線已中斷</translation>
    </message>
    <message>
        <source>an internal fault stopped the write (a block could not be sent)</source>
        <translation>內部故障中止了寫入（有資料塊無法傳送）</translation>
    </message>
    <message>
        <source>all %1 blocks were written; the read-back %2.</source>
        <translation>全部 %1 個資料塊已寫入；回讀%2。</translation>
    </message>
    <message>
        <source>was cut off by a lost link</source>
        <translation>因連線中斷而中斷</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>the processor refused %1 of %2 blocks of %3 (memory mode %4); it keeps what it held.</source>
        <translation>處理器拒絕了 %3 的 %2 個資料塊中的 %1 個（記憶模式 %4），保留原有設定。</translation>
    </message>
    <message>
        <source>%1 written into memory mode %2 (%3); the read-back matches.</source>
        <translation>%1 已寫入記憶模式 %2（%3）；回讀一致。</translation>
    </message>
    <message>
        <source>the read-back differs from %1 at %2 records.</source>
        <translation>回讀與 %1 有 %2 筆記錄不同。</translation>
    </message>
</context>
<context>
    <name>halvo-ctl</name>
    <message>
        <source>No processor found.</source>
        <translation>找不到處理器。</translation>
    </message>
    <message>
        <source>the processor&apos;s settings could not be read.</source>
        <translation>無法讀取處理器的設定。</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>無法儲存 %1：%2。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一個資料夾</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>資料夾 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是資料夾</translation>
    </message>
    <message>
        <source>the folder %1 may not be written</source>
        <translation>資料夾 %1 不可寫入</translation>
    </message>
    <message>
        <source>the processor answered, but its settings were not read within %1 s.</source>
        <translation>處理器已回應，但未能在 %1 秒內讀取其設定。</translation>
    </message>
    <message>
        <source>No processor found (none answered within %1 s).</source>
        <translation>找不到處理器（%1 秒內無回應）。</translation>
    </message>
    <message>
        <source>no password given.</source>
        <translation>未提供密碼。</translation>
    </message>
    <message>
        <source>no page &apos;%1&apos;; pages: music, mic1, mic2, effect, main, aux, centre, sub, rec-left, rec-right, common.</source>
        <translation>沒有頁面「%1」；頁面有：music、mic1、mic2、effect、main、aux、centre、sub、rec-left、rec-right、common。</translation>
    </message>
    <message>
        <source>  (installer password)</source>
        <translation>  （安裝人員密碼）</translation>
    </message>
    <message>
        <source>  (default %1, outside the range)</source>
        <translation>  （預設值 %1，超出範圍）</translation>
    </message>
    <message>
        <source> (listed on stdout).</source>
        <translation>（已列在標準輸出上）。</translation>
    </message>
</context>
<context>
    <name>halvo::QtAudioPath</name>
    <message>
        <source>No sound output or input is available.</source>
        <translation>沒有可用的聲音輸出或輸入裝置。</translation>
    </message>
    <message>
        <source>The sound devices take neither 48 kHz nor 44.1 kHz.</source>
        <translation>聲音裝置既不支援 48 kHz 也不支援 44.1 kHz。</translation>
    </message>
    <message>
        <source>The input delivers no sound: check the input device.</source>
        <translation>輸入沒有聲音：請檢查輸入裝置。</translation>
    </message>
    <message>
        <source>The input device cannot be opened.</source>
        <translation>無法開啟輸入裝置。</translation>
    </message>
    <message>
        <source>The output device cannot be opened.</source>
        <translation>無法開啟輸出裝置。</translation>
    </message>
    <message>
        <source>The measurement was stopped.</source>
        <translation>測量已停止。</translation>
    </message>
</context>
</TS>
