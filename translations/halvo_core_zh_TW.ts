<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DeviceFinding</name>
    <message>
        <source>its report descriptor cannot be read and it is not a vendor-defined interface</source>
        <translation>無法讀取其報告描述元，且它不是廠商自訂介面</translation>
    </message>
    <message>
        <source>its report descriptor is malformed</source>
        <translation>其報告描述元格式錯誤</translation>
    </message>
    <message>
        <source>its report descriptor declares no report ids (the processor&apos;s reports are numbered 1 and 2)</source>
        <translation>其報告描述元未宣告報告編號（處理器的報告編號為 1 和 2）</translation>
    </message>
    <message>
        <source>it declares no output report 1</source>
        <translation>它未宣告輸出報告 1</translation>
    </message>
    <message>
        <source>it declares no input report 2</source>
        <translation>它未宣告輸入報告 2</translation>
    </message>
    <message>
        <source>it is not a device node</source>
        <translation>它不是裝置節點</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>無法開啟它</translation>
    </message>
    <message>
        <source>The report socket belongs to user %1, group %2, with mode %3; connecting to it needs write permission on it. Its owner can grant it (chmod, chgrp, or this user in the group %2), or start the program as a user who may.</source>
        <translation>報告通訊端屬於使用者 %1、群組 %2，權限為 %3；連線它需要對它有寫入權限。其擁有者可以授予該權限（chmod、chgrp，或將本使用者加入群組 %2），或者以有權限的使用者身分啟動程式。</translation>
    </message>
    <message>
        <source>its output report leaves no room for data</source>
        <translation>其輸出報告沒有容納資料的空間</translation>
    </message>
    <message>
        <source>its output report is longer than 67 bytes</source>
        <translation>其輸出報告超過 67 位元組</translation>
    </message>
    <message>
        <source>Processor found at %1 (%2, interface %3); it can be used.</source>
        <translation>在 %1 找到處理器（%2，介面 %3）；可以使用。</translation>
    </message>
    <message>
        <source>Processor found at %1 (%2); it can be used.</source>
        <translation>在 %1 找到處理器（%2）；可以使用。</translation>
    </message>
    <message>
        <source> %1 interfaces carry its ids; the first usable one in enumeration order is used.</source>
        <translation>有 %1 個介面帶有它的編號；使用列舉順序中第一個可用的介面。</translation>
    </message>
    <message>
        <source>The processor&apos;s report socket %1 refuses this user (%2). %3</source>
        <translation>處理器的報告通訊端 %1 拒絕了本使用者（%2）。%3</translation>
    </message>
    <message>
        <source>The processor is connected (%1, %2), but this user has no access rights to it. %3</source>
        <translation>處理器已連線（%1，%2），但本使用者沒有存取它的權限。%3</translation>
    </message>
    <message>
        <source>A device with the processor&apos;s ids (%1) at %2 cannot be used: %3.</source>
        <translation>位於 %2、帶有處理器編號（%1）的裝置無法使用：%3。</translation>
    </message>
    <message>
        <source>No processor found (%1).</source>
        <translation>找不到處理器（%1）。</translation>
    </message>
    <message>
        <source>then unplug the processor and plug it in again.</source>
        <translation>然後拔下處理器再重新插上。</translation>
    </message>
    <message>
        <source>Install the udev rule %1 (see &quot;Connecting the processor&quot; in the README), %2</source>
        <translation>安裝 udev 規則 %1（見 README 中的「Connecting the processor」一節），%2</translation>
    </message>
    <message>
        <source>The installed udev rule %1 grants access to the logged-in user once udev has read it: run %2, %3</source>
        <translation>已安裝的 udev 規則 %1 在 udev 讀取後會向已登入使用者授予存取權限：請執行 %2，%3</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 into /etc/udev/rules.d/, run %2, %3</source>
        <translation>將 udev 規則 %1 複製到 /etc/udev/rules.d/，執行 %2，%3</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Connection for data transmission timed out. The device is disconnected. </source>
        <translation>資料傳輸連線逾時。處理器已中斷連線。</translation>
    </message>
</context>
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
    <message>
        <source>This page has no equaliser bands to import filters into.</source>
        <translation>此頁面沒有可匯入濾波器的均衡頻段。</translation>
    </message>
    <message>
        <source>The file has %1 equaliser filters, but this page has only %2 bands. Nothing was imported.</source>
        <translation>檔案有 %1 個均衡濾波器，但此頁面只有 %2 個頻段。未匯入任何內容。</translation>
    </message>
    <message>
        <source>The file has %1 equaliser filters, but this page has only %2 bands that are not hidden. Nothing was imported.</source>
        <translation>檔案有 %1 個均衡濾波器，但此頁面只有 %2 個未隱藏的頻段。未匯入任何內容。</translation>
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
    <name>FilterShape</name>
    <message>
        <source>no</source>
        <translation>空</translation>
    </message>
    <message>
        <source>peaking</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>low-shelf</source>
        <translation>低擱架</translation>
    </message>
    <message>
        <source>high-shelf</source>
        <translation>高擱架</translation>
    </message>
    <message>
        <source>high-pass</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>low-pass</source>
        <translation>低通</translation>
    </message>
    <message>
        <source>first-order high-pass</source>
        <translation>一階高通</translation>
    </message>
    <message>
        <source>first-order low-pass</source>
        <translation>一階低通</translation>
    </message>
    <message>
        <source>band-pass</source>
        <translation>帶通</translation>
    </message>
    <message>
        <source>all-pass</source>
        <translation>全通</translation>
    </message>
    <message>
        <source>notch</source>
        <translation>陷波</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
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
    <message>
        <source>%1 has no value</source>
        <translation>%1 沒有數值</translation>
    </message>
    <message>
        <source>%1: unknown unit &apos;%2&apos;</source>
        <translation>%1：未知單位「%2」</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; has no unit</source>
        <translation>%1「%2」沒有單位</translation>
    </message>
    <message>
        <source>no filter type</source>
        <translation>沒有濾波器類型</translation>
    </message>
    <message>
        <source>no filter type after ON</source>
        <translation>ON 之後沒有濾波器類型</translation>
    </message>
    <message>
        <source>unknown filter type &apos;%1&apos;</source>
        <translation>未知的濾波器類型「%1」</translation>
    </message>
    <message>
        <source>BW must be above 0 octaves</source>
        <translation>BW 必須大於 0 倍頻程</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>無法讀取「%1」</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 給出了兩次</translation>
    </message>
    <message>
        <source>Fc must be above 0 Hz</source>
        <translation>Fc 必須大於 0 Hz</translation>
    </message>
    <message>
        <source>Q must be above 0</source>
        <translation>Q 必須大於 0</translation>
    </message>
    <message>
        <source>the shelf slope must be above 0 dB per octave</source>
        <translation>擱架斜率必須大於每倍頻程 0 dB</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4%5</source>
        <translation>%1 %2 超出 %3..%4%5</translation>
    </message>
    <message>
        <source>slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source> dB per octave</source>
        <translation> dB/倍頻程</translation>
    </message>
    <message>
        <source>BW %1 is a Q of %2, outside %3..%4</source>
        <translation>BW %1 相當於 Q 值 %2，超出 %3..%4</translation>
    </message>
    <message>
        <source>%1 filter without %2</source>
        <translation>%1濾波器缺少 %2</translation>
    </message>
    <message>
        <source>a shelf with both a slope and a Q</source>
        <translation>擱架濾波器同時給出了斜率和 Q 值</translation>
    </message>
</context>
<context>
    <name>FilterVerbs</name>
    <message>
        <source>unknown option %1</source>
        <translation>未知選項 %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一個值</translation>
    </message>
    <message>
        <source>--channel must be L or R, not &apos;%1&apos;</source>
        <translation>--channel 必須是 L 或 R，而不是「%1」</translation>
    </message>
    <message>
        <source>--page P and --slot S are required</source>
        <translation>必須給出 --page P 和 --slot S</translation>
    </message>
    <message>
        <source>Usage: halvo-preset import-filters PRESET FILTERS.txt --page P --slot S [--sub-page E]
                                   [--channel L|R] [--out FILE]
Maps the equaliser filters of FILTERS.txt (the &apos;Filter N: ON PK Fc ... Hz Gain ... dB
Q ...&apos; text of room-measurement programs and equaliser configurations) onto the bands
and crossovers of page P in scene slot S of the preset, prints the mapping report and
writes the preset to FILE, or back to PRESET without --out (atomically).
</source>
        <translation>用法：halvo-preset import-filters PRESET FILTERS.txt --page P --slot S [--sub-page E]
                                   [--channel L|R] [--out FILE]
把 FILTERS.txt 中的均衡濾波器（房間測量程式和均衡設定使用的
「Filter N: ON PK Fc ... Hz Gain ... dB Q ...」文字）對應到預設中頁面 P、場景槽 S
的頻段和分頻上，列印對應報告，並把預設寫入 FILE；沒有 --out 時寫回 PRESET
（不可分割地寫入）。
</translation>
    </message>
    <message>
        <source>                 (SING or DISCO; shared records are written to both)
  --channel C    a file with &apos;Channel:&apos; blocks: take the filters of channel L (default)
                 or R, and those for all channels; the others are reported, not imported
  --out FILE     write the result here and leave PRESET as it is
A filter line that cannot be read or holds a value no equaliser means, a file over 1 MB
or not text, more filters than the page has bands, or no filter the page can take: a
message, and nothing is written. The report is written before the preset: when it
cannot be written, the preset is not changed either.
Exit status 0 done, 2 bad arguments, file or refusal.
</source>
        <translation>                 （SING 或 DISCO；共用的記錄寫入兩者）
  --channel C    對含有「Channel:」段的檔案：採用通道 L（預設）或 R 的濾波器，
                 以及用於所有通道的濾波器；其餘的只報告，不匯入
  --out FILE     把結果寫到這裡，PRESET 保持不變
遇到無法讀取或含有任何等化器都沒有意義的數值的濾波器行、超過 1 MB 或不是文字的
檔案、濾波器多於頁面的頻段、或沒有頁面能接受的濾波器時：給出訊息，不寫入任何
內容。報告先於預設寫出：報告無法寫出時，預設也不會變更。
結束狀態：0 完成，2 參數、檔案有誤或被拒絕。
</translation>
    </message>
    <message>
        <source>Usage: halvo-preset export-filters PRESET --page P --slot S [--sub-page E]
Prints the equaliser bands and crossovers of page P in scene slot S of the preset as
filter lines (&apos;Filter N: ON PK Fc ... Hz Gain ... dB Q ...&apos;; shelves as LSC/HSC with
their centre frequency and Q, switched-off bands as OFF, crossovers as HP/LP lines, one
per section), as room-measurement programs and equaliser configurations read them.
</source>
        <translation>用法：halvo-preset export-filters PRESET --page P --slot S [--sub-page E]
把預設中頁面 P、場景槽 S 的均衡頻段和分頻列印為濾波器行
（「Filter N: ON PK Fc ... Hz Gain ... dB Q ...」；擱架為 LSC/HSC 加中心頻率和 Q 值，
關閉的頻段為 OFF，分頻為 HP/LP 行，每節一行），供房間測量程式和均衡設定讀取。
</translation>
    </message>
    <message>
        <source>Exit status 0 done, 2 bad arguments or file.
</source>
        <translation>結束狀態：0 完成，2 參數或檔案有誤。
</translation>
    </message>
    <message>
        <source>%1: cannot read the file (%2)</source>
        <translation>%1：無法讀取檔案（%2）</translation>
    </message>
    <message>
        <source>%1: the file is larger than 1 MB (%2 bytes); a filter file holds a few kilobytes of text.</source>
        <translation>%1：檔案大於 1 MB（%2 位元組）；濾波器檔案只有幾 KB 的文字。</translation>
    </message>
    <message>
        <source>%1: cannot open the file</source>
        <translation>%1：無法開啟檔案</translation>
    </message>
    <message>
        <source>%1: cannot read the file</source>
        <translation>%1：無法讀取檔案</translation>
    </message>
    <message>
        <source>%1 (see halvo-preset %2 --help)</source>
        <translation>%1（參見 halvo-preset %2 --help）</translation>
    </message>
    <message>
        <source>needs PRESET and FILTERS.txt</source>
        <translation>需要 PRESET 和 FILTERS.txt</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was written.</source>
        <translation>%1：%2 未寫入任何內容。</translation>
    </message>
    <message>
        <source>cannot write the report; the preset was not changed</source>
        <translation>無法寫出報告；預設未被變更</translation>
    </message>
    <message>
        <source>needs one PRESET</source>
        <translation>需要一個 PRESET</translation>
    </message>
    <message>
        <source>%1 has no equaliser bands</source>
        <translation>%1 沒有均衡頻段</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>無法寫出輸出</translation>
    </message>
</context>
<context>
    <name>LinkMonitor</name>
    <message>
        <source>Trace stopped: cannot write to %1: %2</source>
        <translation>追蹤記錄已停止：無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write the trace file %1: %2</source>
        <translation>無法寫入追蹤記錄檔案 %1：%2</translation>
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
        <translation>檢查碼錯誤</translation>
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
    <name>MqttClient</name>
    <message>
        <source>the MQTT client could not be created</source>
        <translation>無法建立 MQTT 用戶端</translation>
    </message>
    <message>
        <source>TLS cannot be set up: %1</source>
        <translation>無法設定 TLS：%1</translation>
    </message>
    <message>
        <source>the CA file %1 cannot be used: %2</source>
        <translation>無法使用 CA 檔案 %1：%2</translation>
    </message>
    <message>
        <source>the last will cannot be set: %1</source>
        <translation>無法設定遺囑訊息：%1</translation>
    </message>
    <message>
        <source>the broker %1:%2 cannot be used: %3</source>
        <translation>無法使用訊息伺服器 %1:%2：%3</translation>
    </message>
    <message>
        <source>the MQTT network thread could not be started</source>
        <translation>無法啟動 MQTT 網路執行緒</translation>
    </message>
</context>
<context>
    <name>NumberReader</name>
    <message>
        <source>%1 has a thousands separator: write the number without it (or with a decimal point)</source>
        <translation>%1 含有千位分隔符號：請去掉分隔符號書寫數字（或使用小數點）</translation>
    </message>
    <message>
        <source>%1 has a thousands separator: write the number without it</source>
        <translation>%1 含有千位分隔符號：請去掉分隔符號書寫數字</translation>
    </message>
    <message>
        <source>%1 is not a finite number</source>
        <translation>%1 不是有限數</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 不是數字</translation>
    </message>
    <message>
        <source>%1 is outside %2..%3</source>
        <translation>%1 超出 %2..%3</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 不是整數</translation>
    </message>
</context>
<context>
    <name>PageOptions</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一個值</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 必須是%2，而不是「%3」</translation>
    </message>
    <message>
        <source>a page %1</source>
        <translation>頁面 %1 之一</translation>
    </message>
    <message>
        <source>0 (SING) or 1 (DISCO)</source>
        <translation> 0（SING）或 1（DISCO）</translation>
    </message>
    <message>
        <source>0 (echo), 1 (reverb) or 2 (effect)</source>
        <translation> 0（回聲）、1（混響）或 2（效果）</translation>
    </message>
    <message>
        <source>  --page P       %1
                 (the number or the name)
  --slot S       0 or sing, 1 or disco
  --sub-page E   on page 3: 0 echo (default), 1 reverb, 2 effect
</source>
        <translation>  --page P       %1
                 （編號或名稱）
  --slot S       0 或 sing，1 或 disco
  --sub-page E   用於頁面 3：0 回聲（預設），1 混響，2 效果
</translation>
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
    <message>
        <source>steps</source>
        <translation>級</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>%1 .. %2 Q (shelf: slope %3 .. %4)</source>
        <translation>%1 .. %2 Q（擱架：斜率 %3 .. %4）</translation>
    </message>
</context>
<context>
    <name>PasswordInput</name>
    <message>
        <source>the password was not entered</source>
        <translation>未輸入密碼</translation>
    </message>
    <message>
        <source>the password could not be read from the terminal</source>
        <translation>無法從終端機讀取密碼</translation>
    </message>
    <message>
        <source>the descriptor given to --password-fd is not an open file descriptor</source>
        <translation>--password-fd 給出的描述元不是已開啟的檔案描述元</translation>
    </message>
    <message>
        <source>the password could not be read from descriptor %1</source>
        <translation>無法從描述元 %1 讀取密碼</translation>
    </message>
    <message>
        <source>a password is needed: run from a terminal or pass --password-fd N</source>
        <translation>需要密碼：請在終端機中執行，或給出 --password-fd N</translation>
    </message>
</context>
<context>
    <name>PasswordMessages</name>
    <message>
        <source>Please get your device online first.</source>
        <translation>請先讓處理器連線。</translation>
    </message>
    <message>
        <source>Your password must contain numeric characters 0-9.</source>
        <translation>密碼只能包含數字 0-9。</translation>
    </message>
    <message>
        <source>The old password must contain numeric characters 0-9.</source>
        <translation>舊密碼只能包含數字 0-9。</translation>
    </message>
    <message>
        <source>Your new password must contain numeric characters 0-9.</source>
        <translation>新密碼只能包含數字 0-9。</translation>
    </message>
    <message>
        <source>Please enter 4 digits!</source>
        <translation>請輸入 4 位數字！</translation>
    </message>
    <message>
        <source>Please enter 6 digits!</source>
        <translation>請輸入 6 位數字！</translation>
    </message>
    <message>
        <source>Please enter 6 digits. </source>
        <translation>請輸入 6 位數字。</translation>
    </message>
    <message>
        <source>Please enter old password.</source>
        <translation>請輸入舊密碼。</translation>
    </message>
    <message>
        <source>Please enter your new password.</source>
        <translation>請輸入新密碼。</translation>
    </message>
    <message>
        <source>Please confirm your new password!</source>
        <translation>請確認新密碼！</translation>
    </message>
    <message>
        <source>Sorry! The password you confirmed is different to your new password!</source>
        <translation>抱歉！確認的密碼與新密碼不一致！</translation>
    </message>
    <message>
        <source>Wrong password!</source>
        <translation>密碼錯誤！</translation>
    </message>
    <message>
        <source>Password is changed.</source>
        <translation>密碼已變更。</translation>
    </message>
    <message>
        <source>Password change failed.</source>
        <translation>密碼變更失敗。</translation>
    </message>
    <message>
        <source>The device is in Mode 11. Cannot enter Program Management!</source>
        <translation>處理器處於模式 11，無法進入程式管理！</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>A preset file has exactly %1 bytes, this one %2.</source>
        <translation>預設檔案恰好有 %1 位元組，此檔案有 %2 位元組。</translation>
    </message>
    <message>
        <source>Cannot open preset file %1: %2.</source>
        <translation>無法開啟預設檔案 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot read preset file %1: not a regular file.</source>
        <translation>無法讀取預設檔案 %1：不是一般檔案。</translation>
    </message>
    <message>
        <source>Cannot read preset file %1: %2.</source>
        <translation>無法讀取預設檔案 %1：%2。</translation>
    </message>
    <message>
        <source>Preset file %1 has %2 bytes; a preset file has exactly %3 bytes.</source>
        <translation>預設檔案 %1 有 %2 位元組；預設檔案恰好有 %3 位元組。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一個資料夾</translation>
    </message>
    <message>
        <source>Cannot write preset file %1: %2.</source>
        <translation>無法寫入預設檔案 %1：%2。</translation>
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
    <name>ReportSocketServer</name>
    <message>
        <source>socket path is empty or too long: %1</source>
        <translation>通訊端路徑為空或過長：%1</translation>
    </message>
    <message>
        <source>cannot create a pipe: %1</source>
        <translation>無法建立管道：%1</translation>
    </message>
    <message>
        <source>another device already serves %1</source>
        <translation>已有另一個裝置在 %1 上提供服務</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>無法在 %1 上監聽：%2</translation>
    </message>
</context>
<context>
    <name>ResponseExport</name>
    <message>
        <source>Usage: halvo-preset response FILE --page P [--slot S] [--sub-page E] [--points N] [--point K]
Prints the equaliser response of page P of the preset FILE, computed as the
editor&apos;s graph computes it, as a frequency-response text file for measurement programs:
&apos;*&apos; comment lines (file, page, slot, date), then one &apos;frequency_Hz magnitude_dB&apos; line per
frequency, with a point as decimal separator.
</source>
        <translation>用法：halvo-preset response FILE --page P [--slot S] [--sub-page E] [--points N] [--point K]
列印預設檔案 FILE 中頁面 P 的均衡響應（按編輯器圖表的方法計算），格式為供測量程式
使用的頻率響應文字檔：先是「*」註解行（檔案、頁面、槽、日期），然後每個頻率一行
「frequency_Hz magnitude_dB」，小數點為句點。
</translation>
    </message>
    <message>
        <source>                 (SING is the default)
  --points N     number of frequencies, log-spaced from 10 Hz to 22000 Hz (default
                 480, 2..%1)
  --point K      the response of curve point K alone instead of the sum of all points
Exit status 0 done, 2 bad arguments or file.
</source>
        <translation>                 （預設為 SING）
  --points N     頻率點數，從 10 Hz 到 22000 Hz 按對數間隔（預設 480，2..%1）
  --point K      只輸出曲線點 K 的響應，而不是所有點之和
結束狀態：0 完成，2 參數或檔案有誤。
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知選項 %1</translation>
    </message>
    <message>
        <source>%1 needs a number</source>
        <translation>%1 需要一個數字</translation>
    </message>
    <message>
        <source>%1 must be a count 2..%2, not &apos;%3&apos;</source>
        <translation>%1 必須是 2..%2 的個數，而不是「%3」</translation>
    </message>
    <message>
        <source>%1 must be a point number 0..%2, not &apos;%3&apos;</source>
        <translation>%1 必須是 0..%2 的點編號，而不是「%3」</translation>
    </message>
    <message>
        <source>more than one FILE given (&apos;%1&apos; and &apos;%2&apos;)</source>
        <translation>給出了多個 FILE（「%1」和「%2」）</translation>
    </message>
    <message>
        <source>no preset FILE given</source>
        <translation>未給出預設 FILE</translation>
    </message>
    <message>
        <source>--page P is required</source>
        <translation>必須給出 --page P</translation>
    </message>
    <message>
        <source>page %1 has %2 curve points; --point %3 does not exist</source>
        <translation>頁面 %1 有 %2 個曲線點；--point %3 不存在</translation>
    </message>
    <message>
        <source>%1 (see halvo-preset %2 --help)</source>
        <translation>%1（參見 halvo-preset %2 --help）</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>無法寫出輸出</translation>
    </message>
</context>
<context>
    <name>ResponseFile</name>
    <message>
        <source>line %1: %2: %3</source>
        <translation>第 %1 行：%2：%3</translation>
    </message>
    <message>
        <source>a frequency without a level</source>
        <translation>有頻率但沒有電平</translation>
    </message>
    <message>
        <source>the level is not a number</source>
        <translation>電平不是數字</translation>
    </message>
    <message>
        <source>the frequency must be at least 0.001 Hz</source>
        <translation>頻率必須至少為 0.001 Hz</translation>
    </message>
    <message>
        <source>the frequencies must rise line by line</source>
        <translation>頻率必須逐行遞增</translation>
    </message>
    <message>
        <source>the file holds no line of a frequency and a level</source>
        <translation>檔案中沒有包含頻率和電平的行</translation>
    </message>
    <message>
        <source>no measurement to average</source>
        <translation>沒有可平均的測量</translation>
    </message>
    <message>
        <source>the measurements do not share their frequencies; analyse them with the same settings</source>
        <translation>這些測量的頻率點不一致；請用相同的設定分析</translation>
    </message>
</context>
<context>
    <name>RoomAgent</name>
    <message>
        <source>the request is not a valid JSON object (%1 at byte %2).</source>
        <translation>請求不是有效的 JSON 物件（第 %2 位元組處：%1）。</translation>
    </message>
    <message>
        <source>the request&apos;s JSON has a field &quot;%1&quot;; it takes &quot;value&quot; and &quot;password&quot;.</source>
        <translation>請求的 JSON 含有欄位「%1」；只接受「value」和「password」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the request&apos;s JSON is not text.</source>
        <translation>請求的 JSON 中的「%1」不是文字。</translation>
    </message>
    <message>
        <source>the request is %1 bytes long; a preset file has %2.</source>
        <translation>請求長 %1 位元組；預設檔案有 %2 位元組。</translation>
    </message>
    <message>
        <source>the value is %1 bytes long; a request takes at most %2.</source>
        <translation>值長 %1 位元組；請求最多 %2 位元組。</translation>
    </message>
    <message>
        <source>the value is not UTF-8 text.</source>
        <translation>值不是 UTF-8 文字。</translation>
    </message>
    <message>
        <source>cmd/%1 takes no password.</source>
        <translation>cmd/%1 不接受密碼。</translation>
    </message>
    <message>
        <source>the processor is %1; nothing was done.</source>
        <translation>處理器目前為 %1 狀態；未執行任何操作。</translation>
    </message>
    <message>
        <source>pull takes no value.</source>
        <translation>pull 不接受值。</translation>
    </message>
    <message>
        <source>the processor&apos;s settings as a preset file of %1 bytes, base64-encoded in the value.</source>
        <translation>處理器的設定，作為 %1 位元組的預設檔案，以 base64 編碼放在值中。</translation>
    </message>
    <message>
        <source>no command &apos;%1&apos;; commands: scene, recall, store, pull, push.</source>
        <translation>沒有命令「%1」；可用命令：scene、recall、store、pull、push。</translation>
    </message>
    <message>
        <source>the preset file could not be kept for the write: %1.</source>
        <translation>無法為寫入暫存預設檔案：%1。</translation>
    </message>
    <message>
        <source>the preset file</source>
        <translation>預設檔案</translation>
    </message>
    <message>
        <source>address %1 slot %2%3</source>
        <translation>位址 %1 槽 %2%3</translation>
    </message>
    <message>
        <source>%1 takes no password.</source>
        <translation>%1 不接受密碼。</translation>
    </message>
    <message>
        <source>%1 needs an installer password: send {&quot;value&quot;: &quot;...&quot;, &quot;password&quot;: &quot;...&quot;}.</source>
        <translation>%1 需要安裝人員密碼：請傳送 {&quot;value&quot;: &quot;...&quot;, &quot;password&quot;: &quot;...&quot;}。</translation>
    </message>
    <message>
        <source>no password given.</source>
        <translation>未給出密碼。</translation>
    </message>
</context>
<context>
    <name>RoomMeasurement</name>
    <message>
        <source>Place the microphone at position %1 of %2</source>
        <translation>請把麥克風放在第 %1 個位置（共 %2 個）</translation>
    </message>
    <message>
        <source>The number of positions must lie between 1 and %1.</source>
        <translation>位置數必須在 1 到 %1 之間。</translation>
    </message>
    <message>
        <source>Stopped: position %1 was not measured.</source>
        <translation>已停止：第 %1 個位置未測量。</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>The sample rate must lie between 8000 and 192000 Hz.</source>
        <translation>取樣率必須在 8000 到 192000 Hz 之間。</translation>
    </message>
    <message>
        <source>The sweep must last between 0.5 and 60 seconds.</source>
        <translation>掃頻時長必須在 0.5 到 60 秒之間。</translation>
    </message>
    <message>
        <source>The sweep level must lie between -60 and 0 dBFS.</source>
        <translation>掃頻電平必須在 -60 到 0 dBFS 之間。</translation>
    </message>
    <message>
        <source>The sweep must start at 1 Hz or above and end at least two octaves higher, at most at half the sample rate (%1 Hz).</source>
        <translation>掃頻必須從 1 Hz 或以上開始，結束頻率至少高兩個倍頻程，且最多為取樣率的一半（%1 Hz）。</translation>
    </message>
</context>
<context>
    <name>SweepAnalysis</name>
    <message>
        <source>The analysis settings are not valid.</source>
        <translation>分析設定無效。</translation>
    </message>
    <message>
        <source>The capture is shorter than the sweep (%1 s recorded, the sweep lasts %2 s): record until the sweep has ended.</source>
        <translation>錄音比掃頻短（錄了 %1 s，掃頻持續 %2 s）：請錄到掃頻結束為止。</translation>
    </message>
    <message>
        <source>No signal was recorded (the capture peaks at %1 dBFS): check that the right input is chosen and the microphone is connected.</source>
        <translation>沒有錄到訊號（錄音峰值為 %1 dBFS）：請檢查是否選擇了正確的輸入，以及麥克風是否已連接。</translation>
    </message>
    <message>
        <source>The input is clipped (%1 samples at full scale): lower the output level or the input gain and measure again.</source>
        <translation>輸入已削波（%1 個取樣達到滿刻度）：請降低輸出電平或輸入增益後重新測量。</translation>
    </message>
    <message>
        <source>No signal was recorded: the capture does not hold the sweep (peak %1 dBFS). Check that the right input is chosen and the microphone is connected.</source>
        <translation>沒有錄到訊號：錄音中沒有掃頻（峰值 %1 dBFS）。請檢查是否選擇了正確的輸入，以及麥克風是否已連接。</translation>
    </message>
    <message>
        <source>The capture is shorter than the sweep: it ended %1 s before the sweep had arrived in full (latency %2 ms). Record longer.</source>
        <translation>錄音比掃頻短：在掃頻完整到達前 %1 s 就結束了（延遲 %2 ms）。請錄得更長一些。</translation>
    </message>
    <message>
        <source>The level is too low: the capture peaks at %1 dBFS (%2 dB headroom). Raise the output level or the input gain by %3 dB.</source>
        <translation>電平太低：錄音峰值為 %1 dBFS（餘量 %2 dB）。請把輸出電平或輸入增益提高 %3 dB。</translation>
    </message>
    <message>
        <source>The level is too low: in the %1 Hz octave the signal is only %2 dB above the noise (at least %3 dB are needed). Raise the output level or lower the noise.</source>
        <translation>電平太低：在 %1 Hz 倍頻程中訊號只比雜訊高 %2 dB（至少需要 %3 dB）。請提高輸出電平或降低雜訊。</translation>
    </message>
</context>
<context>
    <name>halvo-agent</name>
    <message>
        <source>%1 is a name without &apos;/&apos;, &apos;+&apos; or &apos;#&apos;</source>
        <translation>%1 是不含「/」「+」「#」的名稱</translation>
    </message>
    <message>
        <source>keepalive is %1..%2 seconds</source>
        <translation>keepalive 為 %1..%2 秒</translation>
    </message>
    <message>
        <source>demo is true or false</source>
        <translation>demo 為 true 或 false</translation>
    </message>
    <message>
        <source>the configuration %1 cannot be read</source>
        <translation>無法讀取設定檔 %1</translation>
    </message>
    <message>
        <source>the configuration %1 is not KEY = VALUE lines</source>
        <translation>設定檔 %1 不是「KEY = VALUE」行</translation>
    </message>
    <message>
        <source>the configuration %1 holds a password: give it in password-file</source>
        <translation>設定檔 %1 含有密碼：請把密碼放在 password-file 中</translation>
    </message>
    <message>
        <source>the configuration %1 has an unknown key &apos;%2&apos;</source>
        <translation>設定檔 %1 含有未知的鍵「%2」</translation>
    </message>
    <message>
        <source>Try &apos;halvo-agent --help&apos;.</source>
        <translation>請嘗試「halvo-agent --help」。</translation>
    </message>
    <message>
        <source>--config needs a file</source>
        <translation>--config 需要一個檔案</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一個值</translation>
    </message>
    <message>
        <source>passwords are never taken from the command line (every user can read it); give --password-file FILE</source>
        <translation>密碼絕不從命令列讀取（每個使用者都能看到命令列）；請給出 --password-file FILE</translation>
    </message>
    <message>
        <source>unknown option or argument (not shown: it may be a password)</source>
        <translation>未知的選項或參數（不予顯示：它可能是密碼）</translation>
    </message>
    <message>
        <source>no broker given (--broker mqtt://HOST:PORT)</source>
        <translation>未給出訊息伺服器（--broker mqtt://HOST:PORT）</translation>
    </message>
    <message>
        <source>the room needs a name (--room NAME)</source>
        <translation>房間需要名稱（--room NAME）</translation>
    </message>
    <message>
        <source>cafile goes with an mqtts:// broker</source>
        <translation>cafile 需要與 mqtts:// 訊息伺服器一起使用</translation>
    </message>
    <message>
        <source>a password file without a user name</source>
        <translation>給出了密碼檔案卻沒有使用者名稱</translation>
    </message>
    <message>
        <source>connected to the broker %1:%2 as %3</source>
        <translation>已以 %3 連線到訊息伺服器 %1:%2</translation>
    </message>
    <message>
        <source>the broker refused the connection (reason %1); trying again</source>
        <translation>訊息伺服器拒絕了連線（原因 %1）；正在重試</translation>
    </message>
    <message>
        <source>the broker connection was lost</source>
        <translation>與訊息伺服器的連線已中斷</translation>
    </message>
    <message>
        <source>%1; trying again</source>
        <translation>%1；正在重試</translation>
    </message>
    <message>
        <source>the TLS connection to the broker %1:%2 failed: %3</source>
        <translation>與訊息伺服器 %1:%2 的 TLS 連線失敗：%3</translation>
    </message>
    <message>
        <source>the broker %1:%2 cannot be reached: %3</source>
        <translation>無法連線訊息伺服器 %1:%2：%3</translation>
    </message>
</context>
<context>
    <name>halvo-agent help</name>
    <message>
        <source>Usage: halvo-agent [OPTIONS]
Put one room&apos;s processor on the venue&apos;s MQTT broker: its status and settings are
published under halvo/v1/VENUE/ROOM/, and set requests on the bus change them as
halvo-ctl set does. Runs until SIGTERM or Ctrl+C; reconnects to the broker and finds
the processor again by itself.

Options (each also a KEY = VALUE line of the configuration file, without the --):
  --config FILE         read the settings from FILE (default /etc/halvo/agent.conf,
                        when it exists); options given beside it win
  --broker URL          the broker, mqtt://HOST[:PORT] (default port 1883), or
                        mqtts://HOST[:PORT] for TLS (default port 8883)
  --cafile FILE         the CA certificate (PEM) that signed the broker&apos;s, for
                        mqtts:// (default: the system&apos;s CA store)
  --venue NAME          the venue&apos;s name, one topic level (default: default)
  --room NAME           the room&apos;s name, one topic level
  --user NAME           the broker account
  --password-file FILE  the account&apos;s password, the first line of FILE (never on the
                        command line)
  --keepalive SECONDS   the broker publishes the room offline within one and a half
                        of these when it hears nothing from the agent (10..600,
                        default 10)
  --device-socket PATH  talk to the processor (or halvo-sim) over the report socket
                        PATH (default: the processor on USB)
  --demo                use the built-in virtual processor
  --home-assistant[=PREFIX]
                        publish Home Assistant discovery documents for the room&apos;s
                        levels, mutes, scene and memory mode under PREFIX (default
                        homeassistant); in the file: home-assistant = true, false
                        or the prefix
  -h, --help            show this help
  --version             show the version

Exit status:
  0  stopped by a signal
  2  bad usage, a configuration or password file that cannot be used
</source>
        <translation>用法：halvo-agent [選項]
把一個房間的處理器接入場所的 MQTT 訊息伺服器：它的狀態和設定發佈在
halvo/v1/VENUE/ROOM/ 之下，匯流排上的設定請求像 halvo-ctl set 一樣修改它們。
一直執行到 SIGTERM 或 Ctrl+C；自行重新連線訊息伺服器並重新找到處理器。

選項（每個選項也可寫成設定檔中的一行 KEY = VALUE，不帶 --）：
  --config FILE         從 FILE 讀取設定（預設 /etc/halvo/agent.conf，若存在）；
                        同時給出的選項優先
  --broker URL          訊息伺服器，mqtt://HOST[:PORT]（預設連接埠 1883），或
                        mqtts://HOST[:PORT] 使用 TLS（預設連接埠 8883）
  --cafile FILE         簽發訊息伺服器憑證的 CA 憑證（PEM），用於 mqtts://
                        （預設：系統的 CA 憑證庫）
  --venue NAME          場所名稱，一個主題層級（預設：default）
  --room NAME           房間名稱，一個主題層級
  --user NAME           訊息伺服器帳戶
  --password-file FILE  帳戶密碼，取 FILE 的第一行（絕不放在命令列上）
  --keepalive SECONDS   訊息伺服器在收不到代理程式訊息的 1.5 倍此時長內
                        將房間發佈為離線（10..600，預設 10）
  --device-socket PATH  透過報告通訊端 PATH 與處理器（或 halvo-sim）通訊
                        （預設：USB 上的處理器）
  --demo                使用內建的虛擬處理器
  --home-assistant[=PREFIX]
                        在 PREFIX（預設 homeassistant）下發佈 Home Assistant
                        探索文件，包括房間的電平、靜音、場景模式和記憶模式；
                        設定檔中寫 home-assistant = true、false 或前綴
  -h, --help            顯示本說明
  --version             顯示版本

結束狀態：
  0  被訊號停止
  2  用法錯誤，或設定檔、密碼檔無法使用
</translation>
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
    <message>
        <source>Try &apos;halvo-ctl --help&apos;.</source>
        <translation>請嘗試「halvo-ctl --help」。</translation>
    </message>
    <message>
        <source>passwords are never taken from the command line (every user can read it); give --password-fd N or type it when asked</source>
        <translation>密碼絕不從命令列讀取（每個使用者都能看到命令列）；請給出 --password-fd N，或在詢問時輸入</translation>
    </message>
    <message>
        <source>--device-socket needs a path</source>
        <translation>--device-socket 需要一個路徑</translation>
    </message>
    <message>
        <source>--trace needs a file</source>
        <translation>--trace 需要一個檔案</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一個值</translation>
    </message>
    <message>
        <source>--timeout takes whole seconds, 1 to 3600</source>
        <translation>--timeout 取整數秒，1 到 3600</translation>
    </message>
    <message>
        <source>--slot is 0 (SING) or 1 (DISCO)</source>
        <translation>--slot 為 0（SING）或 1（DISCO）</translation>
    </message>
    <message>
        <source>--poll takes whole seconds, 1 to 86400</source>
        <translation>--poll 取整數秒，1 到 86400</translation>
    </message>
    <message>
        <source>--password-fd takes the number of an open file descriptor (the number given is not one, and is not shown: it may be the password itself)</source>
        <translation>--password-fd 取一個已開啟的檔案描述元的編號（給出的編號不是，且不予顯示：它可能就是密碼本身）</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知選項「%1」</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未給出命令</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令「%1」</translation>
    </message>
    <message>
        <source>wrong number of arguments for &apos;%1&apos;; usage: %2</source>
        <translation>「%1」的參數個數不對；用法：%2</translation>
    </message>
    <message>
        <source>--room, --user, --password-file and --cafile go with --bus URL</source>
        <translation>--room、--user、--password-file 和 --cafile 需要與 --bus URL 一起使用</translation>
    </message>
    <message>
        <source>--bus needs --room NAME</source>
        <translation>--bus 需要 --room NAME</translation>
    </message>
    <message>
        <source>--bus reaches the room&apos;s processor through its agent: no --demo, --device-socket or --trace with it</source>
        <translation>--bus 透過房間的代理程式存取處理器：不能同時使用 --demo、--device-socket 或 --trace</translation>
    </message>
    <message>
        <source>monitor, --slot and --raw work over USB only</source>
        <translation>monitor、--slot 和 --raw 只能透過 USB 使用</translation>
    </message>
    <message>
        <source>--password-file goes with --user NAME</source>
        <translation>--password-file 需要與 --user NAME 一起使用</translation>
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
    <name>halvo-preset</name>
    <message>
        <source>default needs exactly one FILE (see &apos;halvo-preset default --help&apos;)</source>
        <translation>default 需要且只需要一個 FILE（參見「halvo-preset default --help」）</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一個值</translation>
    </message>
    <message>
        <source>--address takes 0..2999, not &apos;%1&apos;</source>
        <translation>--address 取 0..2999，而不是「%1」</translation>
    </message>
    <message>
        <source>--slot takes 0, 1 or 2, not &apos;%1&apos;</source>
        <translation>--slot 取 0、1 或 2，而不是「%1」</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see &apos;halvo-preset show --help&apos;)</source>
        <translation>未知選項「%1」（參見「halvo-preset show --help」）</translation>
    </message>
    <message>
        <source>show takes one FILE, got &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>show 只接受一個 FILE，卻給出了「%1」和「%2」</translation>
    </message>
    <message>
        <source>show needs a FILE (see &apos;halvo-preset show --help&apos;)</source>
        <translation>show 需要一個 FILE（參見「halvo-preset show --help」）</translation>
    </message>
    <message>
        <source>diff needs two files A B (see &apos;halvo-preset diff --help&apos;)</source>
        <translation>diff 需要兩個檔案 A B（參見「halvo-preset diff --help」）</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>無法寫出輸出</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (see &apos;halvo-preset --help&apos;)</source>
        <translation>未知命令「%1」（參見「halvo-preset --help」）</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知選項 %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 給出了兩次</translation>
    </message>
    <message>
        <source>%1 takes a number, not &apos;%2&apos;</source>
        <translation>%1 取一個數字，而不是「%2」</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 取 %2 到 %3 的整數，而不是「%4」</translation>
    </message>
    <message>
        <source>%1: cannot write the file (%2)</source>
        <translation>%1：無法寫入檔案（%2）</translation>
    </message>
    <message>
        <source>%1: the file is larger than 16 MB; a response or calibration file is text of a few hundred kilobytes</source>
        <translation>%1：檔案大於 16 MB；響應檔或校準檔是幾百 KB 的文字</translation>
    </message>
    <message>
        <source>%1: cannot open the file</source>
        <translation>%1：無法開啟檔案</translation>
    </message>
    <message>
        <source>%1: cannot read the file</source>
        <translation>%1：無法讀取檔案</translation>
    </message>
    <message>
        <source>%1: cannot read the sound file (%2)</source>
        <translation>%1：無法讀取聲音檔案（%2）</translation>
    </message>
    <message>
        <source>%1: the sound file is empty or longer than 20 minutes</source>
        <translation>%1：聲音檔案為空或超過 20 分鐘</translation>
    </message>
    <message>
        <source>%1 (see halvo-preset %2 --help)</source>
        <translation>%1（參見 halvo-preset %2 --help）</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多餘的參數「%1」</translation>
    </message>
    <message>
        <source>needs --out SWEEP.wav</source>
        <translation>需要 --out SWEEP.wav</translation>
    </message>
    <message>
        <source>%1: cannot write the file</source>
        <translation>%1：無法寫入檔案</translation>
    </message>
    <message>
        <source>Sweep %1-%2 Hz, %3 s at %4 Hz, peak %5 dBFS: %6</source>
        <translation>掃頻 %1-%2 Hz，%3 s，取樣率 %4 Hz，峰值 %5 dBFS：%6</translation>
    </message>
    <message>
        <source>needs SWEEP.wav and at least one CAPTURE.wav</source>
        <translation>需要 SWEEP.wav 和至少一個 CAPTURE.wav</translation>
    </message>
    <message>
        <source>--smoothing takes 1/1 to 1/48, var or none, not &apos;%1&apos;</source>
        <translation>--smoothing 取 1/1 到 1/48、var 或 none，而不是「%1」</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was written.</source>
        <translation>%1：%2。未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: recorded at %2 Hz, but the sweep is at %3 Hz. Record at the sweep&apos;s rate. Nothing was written.</source>
        <translation>%1：錄音取樣率為 %2 Hz，而掃頻為 %3 Hz。請按掃頻的取樣率錄音。未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was written.</source>
        <translation>%1：%2 未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1: the first of %2 channels is analysed</source>
        <translation>%1：分析 %2 個通道中的第一個</translation>
    </message>
    <message>
        <source>needs PRESET and MEASUREMENT.txt</source>
        <translation>需要 PRESET 和 MEASUREMENT.txt</translation>
    </message>
    <message>
        <source>needs --page P and --slot S</source>
        <translation>需要 --page P 和 --slot S</translation>
    </message>
    <message>
        <source>--range takes LO-HI in Hz (such as 20-300), not &apos;%1&apos;</source>
        <translation>--range 取以 Hz 為單位的 LO-HI（例如 20-300），而不是「%1」</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 未寫入任何內容。</translation>
    </message>
    <message>
        <source>boost up to %1 dB</source>
        <translation>最多提升 %1 dB</translation>
    </message>
    <message>
        <source>cuts only</source>
        <translation>只衰減</translation>
    </message>
    <message>
        <source>Fit of %1 band(s) to %2, %3-%4 Hz, target %5, %6.
Deviation from the target (rms, mean removed): %7 dB before, %8 dB after.

</source>
        <translation>擬合 %1 個頻段：%2，%3-%4 Hz，目標 %5，%6。
與目標的偏差（均方根，去掉平均值）：擬合前 %7 dB，擬合後 %8 dB。

</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>頻段</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Deviation around the band: before  after</source>
        <translation>頻段附近的偏差：擬合前  擬合後</translation>
    </message>
    <message>
        <source>(no band lowers the deviation)</source>
        <translation>（沒有頻段能降低偏差）</translation>
    </message>
    <message>
        <source>%1 other band(s) of the page set to 0 dB.</source>
        <translation>頁面的其餘 %1 個頻段設為 0 dB。</translation>
    </message>
</context>
<context>
    <name>halvo-preset help</name>
    <message>
        <source>Usage: halvo-preset &lt;command&gt; [arguments]
Prepares and inspects Halvo preset files (252000 bytes, the whole parameter store).

Commands:
  default FILE                          write the editor&apos;s default image as a preset file
  show FILE [--address A] [--slot S]    print the records of a preset file
  diff A B                              list the records in which two preset files differ
  response FILE --page P [options]      print a page&apos;s equaliser response for measurement
                                        programs
  import-filters PRESET FILTERS.txt --page P --slot S
                                        map an equaliser filter set onto a page&apos;s bands
  export-filters PRESET --page P --slot S
                                        print a page&apos;s bands as an equaliser filter set
  sweep --out SWEEP.wav [options]       write a measurement sweep as a WAV file
  analyse SWEEP.wav CAPTURE.wav...      turn recordings of the sweep into a frequency
                                        response
  fit-filters PRESET MEASUREMENT.txt --page P --slot S
                                        fit a page&apos;s bands to a measured response

Run &apos;halvo-preset &lt;command&gt; --help&apos; for the details of a command;
&apos;halvo-preset --version&apos; prints the version.
</source>
        <translation>用法：halvo-preset &lt;命令&gt; [參數]
準備和檢視 Halvo 預設檔案（252000 位元組，即整個參數儲存區）。

命令：
  default FILE                          把編輯器的預設映像寫為預設檔案
  show FILE [--address A] [--slot S]    列印預設檔案的記錄
  diff A B                              列出兩個預設檔案中不同的記錄
  response FILE --page P [options]      列印頁面的均衡響應，供測量程式使用
  import-filters PRESET FILTERS.txt --page P --slot S
                                        把一組均衡濾波器對應到頁面的頻段上
  export-filters PRESET --page P --slot S
                                        把頁面的頻段列印為一組均衡濾波器
  sweep --out SWEEP.wav [options]       把測量掃頻寫為 WAV 檔案
  analyse SWEEP.wav CAPTURE.wav...      把掃頻的錄音轉換為頻率響應
  fit-filters PRESET MEASUREMENT.txt --page P --slot S
                                        把頁面的頻段擬合到測得的響應

執行「halvo-preset &lt;命令&gt; --help」檢視命令的詳細說明；
「halvo-preset --version」列印版本。
</translation>
    </message>
    <message>
        <source>Usage: halvo-preset default FILE
Writes the default parameter image (what the editor shows before a processor answered)
to FILE. An existing FILE is replaced as a whole; an interrupted write leaves it as it was.
</source>
        <translation>用法：halvo-preset default FILE
把預設參數映像（處理器回應之前編輯器顯示的內容）寫入 FILE。已有的 FILE 被整體取代；
寫入中斷時保持原樣。
</translation>
    </message>
    <message>
        <source>Usage: halvo-preset show FILE [--address A] [--slot S] [--all]
Prints the records of FILE, one line each, tab-separated: address, slot, page, item name
(&apos;-&apos; when the page&apos;s item list has none) and the fields. Equaliser bands also show the
frequency in Hz, the gain in dB and the Q as text; crossover frequencies show Hz.
  --address A   only address A (0..2999: 1028, 0x404 or &amp;H404)
  --slot S      only slot S (0 SING, 1 DISCO, 2 defaults)
  --all         also print records whose fields are all zero (skipped otherwise, unless
                --address is given)
</source>
        <translation>用法：halvo-preset show FILE [--address A] [--slot S] [--all]
列印 FILE 的記錄，每筆一行，以定位字元分隔：位址、槽、頁面、項目名稱（頁面的項目清單
中沒有時為「-」）以及各欄位。均衡頻段還以文字顯示頻率（Hz）、增益（dB）和 Q 值；
分頻頻率顯示為 Hz。
  --address A   只顯示位址 A（0..2999：1028、0x404 或 &amp;H404）
  --slot S      只顯示槽 S（0 SING，1 DISCO，2 預設值）
  --all         也列印所有欄位均為零的記錄（否則略過，除非給出了 --address）
</translation>
    </message>
    <message>
        <source>Usage: halvo-preset diff A B
Lists every field that differs between two preset files, one line each, tab-separated:
address, slot, page, item name, field, value in A, value in B.
Exit status 0 when the files hold equal records, 1 when they differ, 2 on bad input.
</source>
        <translation>用法：halvo-preset diff A B
列出兩個預設檔案之間不同的每個欄位，每個一行，以定位字元分隔：
位址、槽、頁面、項目名稱、欄位、A 中的值、B 中的值。
結束狀態：檔案記錄相同時為 0，不同時為 1，輸入有誤時為 2。
</translation>
    </message>
    <message>
        <source>Usage: halvo-preset sweep --out SWEEP.wav [--from HZ] [--to HZ] [--length S]
                          [--rate HZ] [--level DBFS]
Writes an exponential sine sweep as a 24-bit WAV file, to be played through the room
and recorded with any program; &apos;halvo-preset analyse&apos; turns the recording into a
frequency response. The sweep fades in over its first half octave and out over its
last tenth of an octave.
  --out SWEEP.wav   the file to write (replaced as a whole)
  --from HZ         first frequency, half the lowest one of interest (default 10)
  --to HZ           last frequency (default 95 % of half the rate)
  --length S        seconds, 0.5 to 60 (default 5)
  --rate HZ         sample rate (default 48000)
  --level DBFS      peak level, -60 to 0 (default -12)
</source>
        <translation>用法：halvo-preset sweep --out SWEEP.wav [--from HZ] [--to HZ] [--length S]
                          [--rate HZ] [--level DBFS]
把指數正弦掃頻寫為 24 位元 WAV 檔案，用於在房間中播放並用任意程式錄音；
「halvo-preset analyse」把錄音轉換為頻率響應。掃頻在開頭半個倍頻程內淡入，
在最後十分之一倍頻程內淡出。
  --out SWEEP.wav   要寫入的檔案（整體取代）
  --from HZ         起始頻率，取關心的最低頻率的一半（預設 10）
  --to HZ           結束頻率（預設為取樣率一半的 95 %）
  --length S        秒數，0.5 到 60（預設 5）
  --rate HZ         取樣率（預設 48000）
  --level DBFS      峰值電平，-60 到 0（預設 -12）
</translation>
    </message>
    <message>
        <source>Usage: halvo-preset analyse SWEEP.wav CAPTURE.wav... [--smoothing 1/N|var|none]
                            [--calibration FILE] [--out RESPONSE.txt]
Turns recordings of the sweep (the first channel of each) into a frequency-response
text from 20 Hz to 20 kHz at 1/48 octave (&apos;frequency dB&apos; per line, &apos;*&apos; comments);
several captures, one per microphone position, give their power average. Each capture
is checked first: one that is clipped, too quiet, silent or shorter than the sweep is
refused with the reason, and nothing is written.
  --smoothing S       1/1 to 1/48 octave, var (1/48 octave up to 100 Hz widening to
                      1/3 octave at 10 kHz) or none (with phase); default 1/48
  --calibration FILE  the microphone&apos;s calibration file (&apos;frequency dB&apos; lines), taken
                      off the measurement
  --out RESPONSE.txt  the file to write; standard output without it
</source>
        <translation>用法：halvo-preset analyse SWEEP.wav CAPTURE.wav... [--smoothing 1/N|var|none]
                            [--calibration FILE] [--out RESPONSE.txt]
把掃頻的錄音（各取第一個通道）轉換為 20 Hz 到 20 kHz、1/48 倍頻程的頻率響應文字
（每行「頻率 dB」，「*」為註解）；多個錄音（每個麥克風位置一個）取功率平均。每個錄音
先經過檢查：削波、太弱、無聲或比掃頻短的錄音會被拒絕並說明原因，不寫入任何內容。
  --smoothing S       1/1 到 1/48 倍頻程，var（100 Hz 以下 1/48 倍頻程，逐漸加寬到
                      10 kHz 處的 1/3 倍頻程）或 none（含相位）；預設 1/48
  --calibration FILE  麥克風的校準檔（「頻率 dB」行），從測量結果中扣除
  --out RESPONSE.txt  要寫入的檔案；不給出時寫到標準輸出
</translation>
    </message>
    <message>
        <source>Usage: halvo-preset fit-filters PRESET MEASUREMENT.txt --page P --slot S
                                [--sub-page E] [--bands N] [--target flat|house|FILE]
                                [--range LO-HI] [--max-boost DB] [--out FILE]
Fits the page&apos;s equaliser bands to a measured frequency response: searches the
frequency table, the Q table and 0.1 dB gain steps for the peaking bands that bring
the room closest to the target, prints the report (rms deviation from the target
before and after, per band and overall) and writes the preset (to FILE, or back to
PRESET). The page&apos;s current curve is taken out of the measurement first; the bands
the fit leaves unused are set to 0 dB.
  --page P          0..9 or the page&apos;s name (10 has no bands)
  --slot S          0 or sing, 1 or disco
  --sub-page E      page 3: 0 echo, 1 reverb, 2 effect
  --bands N         bands to use (default 8, at most the page&apos;s)
  --target T        flat (default); house: +4 dB below 120 Hz and -0.5 dB per octave
                    above 1 kHz; or a response text file
  --range LO-HI     frequencies fitted, in Hz (default 20-300)
  --max-boost DB    largest boost, 0 to 12 (default 0: cuts only)
  --out FILE        write the fitted preset here instead of PRESET
</source>
        <translation>用法：halvo-preset fit-filters PRESET MEASUREMENT.txt --page P --slot S
                                [--sub-page E] [--bands N] [--target flat|house|FILE]
                                [--range LO-HI] [--max-boost DB] [--out FILE]
把頁面的均衡頻段擬合到測得的頻率響應：在頻率表、Q 值表和 0.1 dB 增益步進中搜尋
使房間最接近目標的峰值頻段，列印報告（擬合前後與目標的均方根偏差，按頻段和總體），
並寫出預設（寫到 FILE，或寫回 PRESET）。先從測量結果中去掉頁面目前的曲線；擬合
未用到的頻段設為 0 dB。
  --page P          0..9 或頁面名稱（10 沒有頻段）
  --slot S          0 或 sing，1 或 disco
  --sub-page E      頁面 3：0 回聲，1 混響，2 效果
  --bands N         使用的頻段數（預設 8，最多為頁面的頻段數）
  --target T        flat（預設）；house：120 Hz 以下 +4 dB，1 kHz 以上每倍頻程
                    -0.5 dB；或一個響應文字檔
  --range LO-HI     擬合的頻率範圍，單位 Hz（預設 20-300）
  --max-boost DB    最大提升，0 到 12（預設 0：只衰減）
  --out FILE        把擬合後的預設寫到這裡，而不是 PRESET
</translation>
    </message>
</context>
<context>
    <name>halvo-sim</name>
    <message>
        <source>Try &apos;halvo-sim --help&apos;.</source>
        <translation>請嘗試「halvo-sim --help」。</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知選項 %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一個值</translation>
    </message>
    <message>
        <source>--variant is full or reduced</source>
        <translation>--variant 為 full 或 reduced</translation>
    </message>
    <message>
        <source>--mode is 0..10</source>
        <translation>--mode 為 0..10</translation>
    </message>
    <message>
        <source>--hide takes PAGE:ITEM with an item of the page&apos;s list (halvo-ctl list PAGE shows the names): %1</source>
        <translation>--hide 取 PAGE:ITEM，ITEM 為頁面清單中的一項（halvo-ctl list PAGE 會列出名稱）：%1</translation>
    </message>
    <message>
        <source>--lock-password takes 4 digits</source>
        <translation>--lock-password 取 4 位數字</translation>
    </message>
    <message>
        <source>--authority-password takes 6 digits</source>
        <translation>--authority-password 取 6 位數字</translation>
    </message>
    <message>
        <source>--latency is 0..60000 ms</source>
        <translation>--latency 為 0..60000 ms</translation>
    </message>
    <message>
        <source>--product-id is a hex number</source>
        <translation>--product-id 為十六進位數</translation>
    </message>
    <message>
        <source>--report-lengths takes IN:OUT, e.g. 65:65</source>
        <translation>--report-lengths 取 IN:OUT，例如 65:65</translation>
    </message>
    <message>
        <source>--socket is required</source>
        <translation>必須給出 --socket</translation>
    </message>
    <message>
        <source>serving on %1</source>
        <translation>在 %1 上提供服務</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
</context>
<context>
    <name>halvo-sim help</name>
    <message>
        <source>usage: halvo-sim --socket PATH [options]
  --socket PATH            Unix socket to serve on (required)
  --variant full|reduced   identification text HLV-88K1 (full, default) or HLV-88_1
  --mode N                 current memory mode (default 0), numbered as halvo-ctl status
                           and recall number them: 0 POP, 1 PRO, 2 STE, 3..9 P01..P07;
                           10 is the eleventh mode, which only the processor itself
                           selects (the editor refuses Program Management in it)
  --hide PAGE:ITEM         hide an item of a page&apos;s list from the operator (repeatable);
                           PAGE and ITEM by the names halvo-ctl list prints (music:EQ3,
                           main:left-volume) or by number (0:3, the list&apos;s fourth item)
  --lock-password DIGITS   factory password of kind 0 (4 digits, default 1234)
  --authority-password DIGITS  factory password of kind 2 (6 digits, default 123456)
  --latency MS             delay of every input report (default 0)
  --refuse-writes          refuse every parameter write, block write and preset store
  --product-id HEX         USB product id announced (default 0042)
  --report-lengths IN:OUT  input and output report lengths (default 65:65)
  --trace FILE             add every request and reply to FILE, one line each, as the
                           editor&apos;s connection log shows them (password digits hidden)
  --image-out FILE         on a clean stop, save the current memory mode&apos;s settings as a
                           preset file (what the processor holds, for checks)
  -h, --help               show this help
  --version                show the version
</source>
        <translation>用法：halvo-sim --socket PATH [選項]
  --socket PATH            提供服務的 Unix 通訊端（必要）
  --variant full|reduced   識別文字 HLV-88K1（full，預設）或 HLV-88_1
  --mode N                 目前記憶模式（預設 0），編號與 halvo-ctl status 和 recall
                           相同：0 POP，1 PRO，2 STE，3..9 P01..P07；10 是第十一個
                           模式，只有處理器自己會選擇（編輯器在該模式下拒絕進入程式管理）
  --hide PAGE:ITEM         對操作員隱藏頁面清單中的一項（可重複）；PAGE 和 ITEM 用
                           halvo-ctl list 列印的名稱（music:EQ3，main:left-volume）
                           或編號（0:3，即清單的第四項）
  --lock-password DIGITS   類型 0 的出廠密碼（4 位數字，預設 1234）
  --authority-password DIGITS  類型 2 的出廠密碼（6 位數字，預設 123456）
  --latency MS             每個輸入報告的延遲（預設 0）
  --refuse-writes          拒絕所有參數寫入、資料塊寫入和預設儲存
  --product-id HEX         回報的 USB 產品編號（預設 0042）
  --report-lengths IN:OUT  輸入和輸出報告長度（預設 65:65）
  --trace FILE             把每個請求和回應按編輯器連線記錄的格式附加到 FILE，
                           每筆一行（密碼數字被隱藏）
  --image-out FILE         正常停止時，把目前記憶模式的設定儲存為預設檔案
                           （即處理器所保存的內容，供檢查）
  -h, --help               顯示本說明
  --version                顯示版本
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
