<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DeviceLock</name>
    <message>
        <source>The processor is held by halvo-agent, which is starting.</source>
        <translation>處理器被正在啟動的 halvo-agent 佔用。</translation>
    </message>
    <message>
        <source>The processor is held by halvo-agent (process %1). Stop it with: %2</source>
        <translation>處理器被 halvo-agent（處理程序%1）佔用。停止它的指令：%2</translation>
    </message>
</context>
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
    <message>
        <source>held by halvo-agent</source>
        <translation>被 halvo-agent 佔用</translation>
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
    <message>
        <source>store takes a user preset 3..9 (P01..P07).</source>
        <translation>store 需要使用者預設 3..9（P01..P07）。</translation>
    </message>
    <message>
        <source>the processor chooses the scene itself (automatic scene control is on; set common.auto-scene 0 first).</source>
        <translation>處理器正在自動選擇場景（自動場景控制已開啟；請先設定 common.auto-scene 0）。</translation>
    </message>
    <message>
        <source>scene is sing or disco.</source>
        <translation>scene 的取值為 sing 或 disco。</translation>
    </message>
    <message>
        <source>recall takes a memory mode 0..9 (POP, PRO, STE, P01..P07).</source>
        <translation>recall 需要記憶模式 0..9（POP、PRO、STE、P01..P07）。</translation>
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
    <message>
        <source>--cafile goes with an mqtts:// broker.</source>
        <translation>--cafile 只用於 mqtts:// 訊息伺服器。</translation>
    </message>
    <message>
        <source>the processor of room %1 is %2 (since %3).</source>
        <translation>房間 %1 的處理器狀態為 %2（自 %3 起）。</translation>
    </message>
    <message>
        <source>the preset file room %1 sent cannot be read: %2</source>
        <translation>無法讀取房間 %1 傳來的預設檔案：%2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>無法開啟 %1：%2。</translation>
    </message>
    <message>
        <source>%1 has no name; the bus carries named parameters only.</source>
        <translation>%1 沒有名稱；匯流排只傳送有名稱的參數。</translation>
    </message>
</context>
<context>
    <name>halvo-ctl help</name>
    <message>
        <source>Options of every command:
  --device-socket PATH  talk to the processor (or halvo-sim) over the report socket PATH;
                        several paths separated by &apos;:&apos; are searched in order
                        (default: HALVO_DEVICE_SOCKET, else the processor on USB)
  --demo                use the built-in virtual processor
  --timeout SECONDS     how long to wait for the processor to appear, answer and be
                        read (default 10); a command started before it is there waits
                        for it (none in time exits 3; one that answers but is not read
                        in time exits 4, with the read cut off there)
  --trace FILE          write the connection log to FILE as it happens (password digits
                        are never written; a FILE that cannot be written exits 2)
  -h, --help            show the help of the program or of a command
  --version             show the version

Exit status:
  0  done
  1  the processor refused (its refusal is printed), or a check failed
  2  bad usage or bad input
  3  no processor found, or no access to it
  4  the link was lost mid-way
</source>
        <translation>所有命令的選項：
  --device-socket PATH  透過報告通訊端 PATH 與處理器（或 halvo-sim）通訊；
                        多個路徑以 &apos;:&apos; 分隔，依序搜尋
                        （預設：HALVO_DEVICE_SOCKET，否則為 USB 上的處理器）
  --demo                使用內建的虛擬處理器
  --timeout SECONDS     等待處理器出現、回應並完成讀取的時間
                        （預設 10）；在處理器出現之前啟動的命令會等待它
                        （逾時未出現則結束代碼為 3；已回應但未及時讀取完
                        則結束代碼為 4，讀取在此中斷）
  --trace FILE          將連線記錄即時寫入 FILE（密碼數字從不寫入；
                        無法寫入的 FILE 結束代碼為 2）
  -h, --help            顯示程式或某個命令的說明
  --version             顯示版本

結束狀態：
  0  完成
  1  處理器拒絕（會列印其拒絕訊息），或檢查未通過
  2  用法錯誤或輸入錯誤
  3  找不到處理器，或無權存取
  4  連線中途中斷
</translation>
    </message>
    <message>
        <source>Whether the processor is found (and if not, why: none, or no access rights, with the
fix), its identification, variant (full or reduced), current scene and memory mode.
  --json                one JSON object on stdout
</source>
        <translation>是否找到處理器（若找不到則說明原因：沒有處理器，或沒有存取權限及解決辦法），
以及它的識別、型號（完整或簡化）、目前場景和記憶模式。
  --json                在標準輸出上輸出一個 JSON 物件
</translation>
    </message>
    <message>
        <source>Read every setting of the processor, as the editor does after connecting, and save
them as a preset file (written atomically: an interrupted save leaves FILE intact).
A FILE whose folder does not exist or may not be written exits 2 at once.
</source>
        <translation>像編輯器連線後那樣讀取處理器的全部設定，並儲存為預設檔案（原子寫入：
中斷的儲存不會損壞 FILE）。
FILE 所在資料夾不存在或不可寫入時立即以 2 結束。
</translation>
    </message>
    <message>
        <source>Open a preset file into the processor&apos;s current memory mode as the editor&apos;s
&quot;Preset Open...&quot; does: the file is checked (a wrong size is refused), written, and the
processor read back. The read-back is compared with the file; the addresses that
differ are listed and the exit status is 1, as when the processor refuses blocks. An
interrupted push says how far it got and exits 4; pushing again repairs the processor.
</source>
        <translation>像編輯器的「Preset Open...」那樣把預設檔案開啟到處理器目前的記憶模式：先檢查檔案
（大小不對會被拒絕），再寫入，然後回讀處理器。回讀結果與檔案比較；列出不同的位址，
結束狀態為 1，與處理器拒絕資料塊時相同。中斷的推送會說明進行到哪裡並以 4 結束；
再次推送即可修復處理器。
</translation>
    </message>
    <message>
        <source>Print a parameter&apos;s value in the unit the editor shows (Hz, dB, Q, ms, %, ratio,
steps; a drop-down&apos;s item). NAME is as &apos;list&apos; prints it, e.g. music.EQ3.gain or main.left-volume; an
ADDRESS is a number (1028, 0x404), with .freq, .gain or .q for a band (2.gain); an
address that no page block holds is no parameter and exits 2 at once.
  --slot S              scene slot: 0 SING, 1 DISCO (default: the processor&apos;s scene)
  --raw                 print the record&apos;s fields instead
</source>
        <translation>以編輯器顯示的單位列印參數值（Hz、dB、Q、ms、%、ratio、steps；下拉選單則為其項目）。
NAME 與 &apos;list&apos; 列印的相同，例如 music.EQ3.gain 或 main.left-volume；
ADDRESS 是一個數字（1028、0x404），頻段加 .freq、.gain 或 .q（2.gain）；
沒有頁面資料塊包含的位址不是參數，立即以 2 結束。
  --slot S              場景位置：0 SING，1 DISCO（預設：處理器的場景）
  --raw                 改為列印記錄的各個欄位
</translation>
    </message>
    <message>
        <source>Set a parameter as an edit in the editor does: the value in its unit is converted and
clamped, written into the settings and sent to the processor. Prints the value set.
A drop-down or option group takes one of its items by name, or its position from 0.
The value is checked before the processor is looked for (bad input exits 2 at once).
A write the processor refuses prints its refusal and exits 1.
common.authority and common.front-panel-lock need the installer password of their
kind, which is asked at the terminal without echo (before connecting) or read from
descriptor N; it is never taken from the command line. common.scene is refused, as
&apos;scene&apos; is, while the processor chooses the scene itself; it takes sing or disco.
  --slot S              scene slot: 0 SING, 1 DISCO (default: the processor&apos;s scene)
  --password-fd N       read the password from the first line of file descriptor N,
                        an open one (a terminal is asked with the echo off)
</source>
        <translation>像在編輯器中編輯那樣設定參數：按其單位給出的值會被換算並限制在範圍內，寫入設定
並傳送給處理器。列印設定後的值。
下拉選單或選項組按名稱取其項目，或按從 0 開始的位置。
在搜尋處理器之前先檢查值（輸入錯誤立即以 2 結束）。
處理器拒絕的寫入會列印其拒絕訊息並以 1 結束。
common.authority 和 common.front-panel-lock 需要相應類別的安裝人員密碼，
它在終端機上無回顯地詢問（在連線之前），或從描述元 N 讀取；從不取自命令列。
處理器自動選擇場景時，common.scene 與 &apos;scene&apos; 一樣會被拒絕；它取值 sing 或 disco。
  --slot S              場景位置：0 SING，1 DISCO（預設：處理器的場景）
  --password-fd N       從檔案描述元 N 的第一行讀取密碼，該描述元必須已開啟
                        （終端機則關閉回顯詢問）
</translation>
    </message>
    <message>
        <source>The names, addresses, units and ranges that get and set accept; PAGE is one of music,
mic1, mic2, effect, main, aux, centre, sub, rec-left, rec-right, common.
  --json                one JSON array on stdout: name, address, unit, range,
                        perScene (true when SING and DISCO each hold their own
                        value), password, and choices for a drop-down
</source>
        <translation>get 和 set 接受的名稱、位址、單位和範圍；PAGE 為 music、
mic1、mic2、effect、main、aux、centre、sub、rec-left、rec-right、common 之一。
  --json                在標準輸出上輸出一個 JSON 陣列：name、address、unit、range、
                        perScene（SING 和 DISCO 各有自己的值時為 true）、
                        password，以及下拉選單的 choices
</translation>
    </message>
    <message>
        <source>Recall memory mode N: 0 POP, 1 PRO, 2 STE, 3..9 the user presets P01..P07 (the names
are accepted too). status and the connection log number the modes so; a processor
in its eleventh mode, which only it selects, shows as mode 10.
</source>
        <translation>呼叫記憶模式 N：0 POP，1 PRO，2 STE，3..9 為使用者預設 P01..P07（也接受名稱）。
status 和連線記錄也這樣為模式編號；處理器處於只有它自己能選擇的第十一個模式時，
顯示為模式 10。
</translation>
    </message>
    <message>
        <source>Store the settings in use into user preset N (3..9, or P01..P07). Refused, with exit
status 1, while the processor&apos;s system authority forbids saving presets (enable it
with &apos;set common.authority 1&apos; and the authority password).
</source>
        <translation>把正在使用的設定存入使用者預設 N（3..9，或 P01..P07）。處理器的系統權限禁止儲存預設時
會被拒絕，結束狀態為 1（用 &apos;set common.authority 1&apos; 和權限密碼啟用）。
</translation>
    </message>
    <message>
        <source>Switch the processor&apos;s scene. Refused while the processor chooses the scene itself
(common.auto-scene is 1).
</source>
        <translation>切換處理器的場景。處理器自動選擇場景時（common.auto-scene 為 1）會被拒絕。
</translation>
    </message>
    <message>
        <source>Print one line per event until interrupted (Ctrl+C or SIGTERM end it cleanly): found,
online with the identification, offline, time-outs, access denied.
  --poll SECONDS        also read the memory mode at this interval and print changes
  --json                JSON lines
</source>
        <translation>每個事件列印一行，直到被中斷（Ctrl+C 或 SIGTERM 可正常結束）：找到、連線及識別、
離線、逾時、無權存取。
  --poll SECONDS        另外按此間隔讀取記憶模式並列印變化
  --json                JSON 行
</translation>
    </message>
    <message>
        <source>Usage: halvo-ctl COMMAND [ARGUMENTS] [OPTIONS]
Control the Halvo processor from a terminal or a script, without a display.
Results go to stdout, messages to stderr.

Commands:
</source>
        <translation>用法：halvo-ctl COMMAND [ARGUMENTS] [OPTIONS]
在終端機或指令碼中控制 Halvo 處理器，無需顯示器。
結果輸出到標準輸出，訊息輸出到標準錯誤。

命令：
</translation>
    </message>
    <message>
        <source>
&apos;halvo-ctl COMMAND --help&apos; describes a command.

</source>
        <translation>
&apos;halvo-ctl COMMAND --help&apos; 說明某個命令。

</translation>
    </message>
    <message>
        <source>Usage: halvo-ctl </source>
        <translation>用法：halvo-ctl </translation>
    </message>
    <message>
        <source>
Options to reach a room&apos;s processor through the venue&apos;s MQTT broker and the room&apos;s
halvo-agent instead of USB (get, set, scene, recall, store, pull, push, status; list
needs no processor; monitor, --slot and --raw are USB only):
  --bus URL             the broker, mqtt://HOST[:PORT] or mqtts://HOST[:PORT] for TLS
                        (default ports 1883 and 8883)
  --room NAME           the room, as its agent names it
  --venue NAME          the venue (default: default)
  --user NAME           the broker account
  --password-file FILE  the account&apos;s password, the first line of FILE (never on the
                        command line)
  --cafile FILE         the CA certificate that signed the broker&apos;s (mqtts://; default:
                        the system&apos;s CA store)
  --timeout SECONDS     how long to wait for the room&apos;s answer (default 10; pull and
                        push wait at least 120)
The commands print and exit as over USB; the processor&apos;s installer password is asked
or read from --password-fd as over USB and travels inside the request. Besides:
  3  the broker cannot be reached, or the room&apos;s processor is not there
  4  no answer from the room in time (the request may have been carried out)
  5  the broker refused the login, or its TLS certificate is not trusted
  6  the room is offline (its agent is not running) or was never seen on the broker
</source>
        <translation>
透過場所的 MQTT 訊息伺服器和房間的 halvo-agent（而不是 USB）存取房間處理器的選項
（get、set、scene、recall、store、pull、push、status；list 不需要處理器；
monitor、--slot 和 --raw 只能用於 USB）：
  --bus URL             訊息伺服器，mqtt://HOST[:PORT]，TLS 則為 mqtts://HOST[:PORT]
                        （預設連接埠 1883 和 8883）
  --room NAME           房間，即其代理程式使用的名稱
  --venue NAME          場所（預設：default）
  --user NAME           訊息伺服器帳戶
  --password-file FILE  帳戶密碼，取 FILE 的第一行（從不寫在命令列上）
  --cafile FILE         簽發訊息伺服器憑證的 CA 憑證（mqtts://；預設：系統的 CA 庫）
  --timeout SECONDS     等待房間應答的時間（預設 10；pull 和 push 至少等待 120）
各命令的輸出和結束狀態與 USB 相同；處理器的安裝人員密碼與 USB 一樣在終端機詢問
或從 --password-fd 讀取，並隨請求一起傳送。此外：
  3  無法連線訊息伺服器，或房間的處理器不在
  4  房間未及時應答（該請求可能已被執行）
  5  訊息伺服器拒絕登入，或其 TLS 憑證不受信任
  6  房間離線（其代理程式未執行），或從未在訊息伺服器上出現過
</translation>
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
<context>
    <name>halvo::bus::VenueClient</name>
    <message>
        <source>the broker is mqtt://HOST[:PORT], or mqtts://HOST[:PORT] for TLS (a user and a password are given apart)</source>
        <translation>訊息伺服器寫作 mqtt://HOST[:PORT]，TLS 則寫作 mqtts://HOST[:PORT]（使用者名稱和密碼另行給出）</translation>
    </message>
    <message>
        <source>the venue needs a name without &apos;/&apos;, &apos;+&apos; or &apos;#&apos;.</source>
        <translation>場所名稱不能含有 &apos;/&apos;、&apos;+&apos; 或 &apos;#&apos;。</translation>
    </message>
    <message>
        <source>no broker given.</source>
        <translation>未給出訊息伺服器。</translation>
    </message>
    <message>
        <source>the TLS connection to the broker %1 failed: %2.</source>
        <translation>與訊息伺服器 %1 的 TLS 連線失敗：%2。</translation>
    </message>
    <message>
        <source>the broker %1 cannot be reached: %2.</source>
        <translation>無法連線訊息伺服器 %1：%2。</translation>
    </message>
    <message>
        <source>the connection to the broker was closed.</source>
        <translation>與訊息伺服器的連線已關閉。</translation>
    </message>
    <message>
        <source>the broker %1 refused the login: a wrong user name or password, or an account that may not connect.</source>
        <translation>訊息伺服器 %1 拒絕登入：使用者名稱或密碼錯誤，或該帳戶不允許連線。</translation>
    </message>
    <message>
        <source>the broker %1 refused the connection (reason %2).</source>
        <translation>訊息伺服器 %1 拒絕連線（原因 %2）。</translation>
    </message>
    <message>
        <source>the connection to the broker %1 was lost; trying again.</source>
        <translation>與訊息伺服器 %1 的連線已中斷，正在重試。</translation>
    </message>
    <message>
        <source>the connection to the broker was lost before room %1 answered; the request may have been carried out.</source>
        <translation>房間 %1 應答之前與訊息伺服器的連線已中斷；該請求可能已被執行。</translation>
    </message>
    <message>
        <source>the broker %1 did not answer within %2 s.</source>
        <translation>訊息伺服器 %1 在 %2 s 內沒有應答。</translation>
    </message>
    <message>
        <source>room %1 gave no answer within %2 s.</source>
        <translation>房間 %1 在 %2 s 內沒有應答。</translation>
    </message>
    <message>
        <source>a room&apos;s name has no &apos;/&apos;, &apos;+&apos; or &apos;#&apos;.</source>
        <translation>房間名稱不能含有 &apos;/&apos;、&apos;+&apos; 或 &apos;#&apos;。</translation>
    </message>
    <message>
        <source>room %1 of venue %2 has never been seen on the broker.</source>
        <translation>訊息伺服器上從未出現過場所 %2 的房間 %1。</translation>
    </message>
    <message>
        <source>room %1 is offline (since %2).</source>
        <translation>房間 %1 離線（自 %2 起）。</translation>
    </message>
    <message>
        <source>the client is not started.</source>
        <translation>用戶端尚未啟動。</translation>
    </message>
    <message>
        <source>the processor of room %1 is %2.</source>
        <translation>房間 %1 的處理器狀態為 %2。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>the request could not be sent to the broker.</source>
        <translation>請求無法傳送到訊息伺服器。</translation>
    </message>
    <message>
        <source>connected to the broker %1.</source>
        <translation>已連線訊息伺服器 %1。</translation>
    </message>
    <message>
        <source>room %1 has published no value of %2.</source>
        <translation>房間 %1 沒有發佈 %2 的值。</translation>
    </message>
    <message>
        <source>the answer of room %1 cannot be read.</source>
        <translation>無法讀取房間 %1 的應答。</translation>
    </message>
    <message>
        <source>%1 has no name; the bus carries named parameters only.</source>
        <translation>%1 沒有名稱；匯流排只傳送有名稱的參數。</translation>
    </message>
    <message>
        <source>the password file %1 cannot be read: %2.</source>
        <translation>無法讀取密碼檔案 %1：%2。</translation>
    </message>
    <message>
        <source>the password file %1 is empty.</source>
        <translation>密碼檔案 %1 是空的。</translation>
    </message>
</context>
</TS>
