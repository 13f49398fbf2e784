<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Forms</name>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>啟動時間</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>輔助</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中置</translation>
    </message>
    <message>
        <source>Centre Delay</source>
        <translation>中置延遲</translation>
    </message>
    <message>
        <source>Centre Volume</source>
        <translation>中置音量</translation>
    </message>
    <message>
        <source>Common Fader Steps</source>
        <translation>通用推桿步進</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>壓限</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Device Levels</source>
        <translation>處理器電平</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>處理器設定</translation>
    </message>
    <message>
        <source>EQ1</source>
        <translation>EQ1</translation>
    </message>
    <message>
        <source>EQ10</source>
        <translation>EQ10</translation>
    </message>
    <message>
        <source>EQ11</source>
        <translation>EQ11</translation>
    </message>
    <message>
        <source>EQ12</source>
        <translation>EQ12</translation>
    </message>
    <message>
        <source>EQ13</source>
        <translation>EQ13</translation>
    </message>
    <message>
        <source>EQ14</source>
        <translation>EQ14</translation>
    </message>
    <message>
        <source>EQ15</source>
        <translation>EQ15</translation>
    </message>
    <message>
        <source>EQ2</source>
        <translation>EQ2</translation>
    </message>
    <message>
        <source>EQ3</source>
        <translation>EQ3</translation>
    </message>
    <message>
        <source>EQ4</source>
        <translation>EQ4</translation>
    </message>
    <message>
        <source>EQ5</source>
        <translation>EQ5</translation>
    </message>
    <message>
        <source>EQ6</source>
        <translation>EQ6</translation>
    </message>
    <message>
        <source>EQ7</source>
        <translation>EQ7</translation>
    </message>
    <message>
        <source>EQ8</source>
        <translation>EQ8</translation>
    </message>
    <message>
        <source>EQ9</source>
        <translation>EQ9</translation>
    </message>
    <message>
        <source>Early Reflections</source>
        <translation>早期反射</translation>
    </message>
    <message>
        <source>Early Reflections Delay</source>
        <translation>早期反射延遲</translation>
    </message>
    <message>
        <source>Early Reflections Level</source>
        <translation>早期反射電平</translation>
    </message>
    <message>
        <source>Echo Delay</source>
        <translation>回聲延遲</translation>
    </message>
    <message>
        <source>Echo Direct Volume</source>
        <translation>回聲直達音量</translation>
    </message>
    <message>
        <source>Echo Effect Volume</source>
        <translation>回聲效果音量</translation>
    </message>
    <message>
        <source>Echo HF Damping</source>
        <translation>回聲高頻阻尼</translation>
    </message>
    <message>
        <source>Echo High Cut</source>
        <translation>回聲高切</translation>
    </message>
    <message>
        <source>Echo L</source>
        <translation>回聲左</translation>
    </message>
    <message>
        <source>Echo Low Cut</source>
        <translation>回聲低切</translation>
    </message>
    <message>
        <source>Echo Pre-Delay</source>
        <translation>回聲預延遲</translation>
    </message>
    <message>
        <source>Echo R</source>
        <translation>回聲右</translation>
    </message>
    <message>
        <source>Echo Repeats</source>
        <translation>回聲重複</translation>
    </message>
    <message>
        <source>Echo Right Delay</source>
        <translation>回聲右延遲</translation>
    </message>
    <message>
        <source>Echo Right Pre-Delay</source>
        <translation>回聲右預延遲</translation>
    </message>
    <message>
        <source>Echo Volume</source>
        <translation>回聲音量</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Effect Steps</source>
        <translation>效果步進</translation>
    </message>
    <message>
        <source>Feedback Suppression</source>
        <translation>回授抑制</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>High-Frequency Damping</source>
        <translation>高頻阻尼</translation>
    </message>
    <message>
        <source>High-Pass</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>High-Pass Filter</source>
        <translation>高通濾波器</translation>
    </message>
    <message>
        <source>High-Pass Frequency</source>
        <translation>高通頻率</translation>
    </message>
    <message>
        <source>High-Pass Type</source>
        <translation>高通類型</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>輸入 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>輸入 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>輸入 3</translation>
    </message>
    <message>
        <source>Late Reflections</source>
        <translation>後期反射</translation>
    </message>
    <message>
        <source>Late Reflections Delay</source>
        <translation>後期反射延遲</translation>
    </message>
    <message>
        <source>Late Reflections Level</source>
        <translation>後期反射電平</translation>
    </message>
    <message>
        <source>Left Delay</source>
        <translation>左延遲</translation>
    </message>
    <message>
        <source>Left Recording Mix</source>
        <translation>左錄音混音</translation>
    </message>
    <message>
        <source>Left Volume</source>
        <translation>左音量</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>電平</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>電平 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>電平 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>電平 3</translation>
    </message>
    <message>
        <source>Low-Pass Frequency</source>
        <translation>低通頻率</translation>
    </message>
    <message>
        <source>Low-Pass Type</source>
        <translation>低通類型</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主輸出</translation>
    </message>
    <message>
        <source>Memory Mode</source>
        <translation>記憶模式</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Mic Steps</source>
        <translation>麥克風步進</translation>
    </message>
    <message>
        <source>Mic Volume</source>
        <translation>麥克風音量</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Music L</source>
        <translation>音樂左</translation>
    </message>
    <message>
        <source>Music R</source>
        <translation>音樂右</translation>
    </message>
    <message>
        <source>Music Steps</source>
        <translation>音樂步進</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>音樂音量</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Orvane Entertainment - offline</source>
        <translation>Orvane Entertainment - 離線</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>壓縮比</translation>
    </message>
    <message>
        <source>Rec L Level</source>
        <translation>錄音左電平</translation>
    </message>
    <message>
        <source>Rec R Level</source>
        <translation>錄音右電平</translation>
    </message>
    <message>
        <source>Rec Setting</source>
        <translation>錄音設定</translation>
    </message>
    <message>
        <source>Reflections</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>釋放時間</translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation>混響</translation>
    </message>
    <message>
        <source>Reverb Direct Volume</source>
        <translation>混響直達音量</translation>
    </message>
    <message>
        <source>Reverb Effect Volume</source>
        <translation>混響效果音量</translation>
    </message>
    <message>
        <source>Reverb High Cut</source>
        <translation>混響高切</translation>
    </message>
    <message>
        <source>Reverb L</source>
        <translation>混響左</translation>
    </message>
    <message>
        <source>Reverb Low Cut</source>
        <translation>混響低切</translation>
    </message>
    <message>
        <source>Reverb Mode</source>
        <translation>混響模式</translation>
    </message>
    <message>
        <source>Reverb Pre-Delay</source>
        <translation>混響預延遲</translation>
    </message>
    <message>
        <source>Reverb R</source>
        <translation>混響右</translation>
    </message>
    <message>
        <source>Reverb Time</source>
        <translation>混響時間</translation>
    </message>
    <message>
        <source>Reverb Volume</source>
        <translation>混響音量</translation>
    </message>
    <message>
        <source>Right Delay</source>
        <translation>右延遲</translation>
    </message>
    <message>
        <source>Right Recording Mix</source>
        <translation>右錄音混音</translation>
    </message>
    <message>
        <source>Right Volume</source>
        <translation>右音量</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房間</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>房間大小</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步進</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>超低音</translation>
    </message>
    <message>
        <source>Subwoofer Delay</source>
        <translation>超低音延遲</translation>
    </message>
    <message>
        <source>Subwoofer Volume</source>
        <translation>超低音音量</translation>
    </message>
    <message>
        <source>Switch 1</source>
        <translation>開關 1</translation>
    </message>
    <message>
        <source>Switch 2</source>
        <translation>開關 2</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>啟動電平</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>%1

The file cannot be written: %2.</source>
        <translation>%1

無法寫入檔案：%2。</translation>
    </message>
</context>
<context>
    <name>halvo::CProgressBar</name>
    <message>
        <source>Saving, -- %1%</source>
        <translation>正在儲存，-- %1%</translation>
    </message>
    <message>
        <source>Data synchronization under process. Please wait…</source>
        <translation>正在同步資料，請稍候…</translation>
    </message>
</context>
<context>
    <name>halvo::CommandLine</name>
    <message>
        <source>Editor for the Halvo digital signal processor. Without options it searches for the processor on USB and works offline on the default settings until one is found.</source>
        <translation>Halvo 數位訊號處理器的編輯程式。不帶選項時，它在 USB 上尋找處理器，找到之前以預設設定離線工作。</translation>
    </message>
    <message>
        <source>Attach the built-in virtual processor, to try every feature without hardware.</source>
        <translation>連接內建的虛擬處理器，無需硬體即可試用所有功能。</translation>
    </message>
    <message>
        <source>Talk to the processor (or an emulator such as halvo-sim) over the report socket at &lt;path&gt;; several paths separated by &apos;:&apos; are searched in order.</source>
        <translation>透過 &lt;path&gt; 處的報告通訊端與處理器（或 halvo-sim 等模擬器）通訊；以 &apos;:&apos; 分隔的多個路徑依序尋找。</translation>
    </message>
    <message>
        <source>Look for the processor once, print what was found and exit: 0 found and usable, 1 none found (or none usable), 2 found but this user has no access rights to it.</source>
        <translation>尋找一次處理器，列印尋找結果後結束：0 找到且可用，1 未找到（或不可用），2 找到但目前使用者無存取權限。</translation>
    </message>
    <message>
        <source>Write the connection log (the decoded traffic with the processor, retries, time-outs and state changes) to &lt;file&gt; as it happens, one line at a time, so that it is complete even after a crash or a hang. Password digits are never written.</source>
        <translation>將連線記錄（與處理器之間解碼後的通訊、重試、逾時和狀態變化）即時逐行寫入 &lt;file&gt;，即使程式當機或停止回應也完整無缺。密碼數字從不寫入。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>顯示本說明並結束。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>顯示版本並結束。</translation>
    </message>
    <message>
        <source>A preset file to open into the processor: held until the processor is online and read, then opened after a question, as &quot;Preset Open…&quot; does.</source>
        <translation>要開啟到處理器中的預設檔案：等到處理器連線並讀取完畢，詢問後再開啟，與「Preset Open…」相同。</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.</source>
        <translation>
請嘗試 &apos;%1 --help&apos;。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
Try &apos;%2 --help&apos;.</source>
        <translation>非預期的參數 &apos;%1&apos;。
請嘗試 &apos;%2 --help&apos;。</translation>
    </message>
    <message>
        <source>--demo and --device-socket exclude each other.</source>
        <translation>--demo 和 --device-socket 不能同時使用。</translation>
    </message>
    <message>
        <source>--device-socket needs a path.</source>
        <translation>--device-socket 需要一個路徑。</translation>
    </message>
    <message>
        <source>--trace needs a file.</source>
        <translation>--trace 需要一個檔案。</translation>
    </message>
    <message>
        <source>A preset FILE and --open-preset or --save-preset exclude each other.</source>
        <translation>預設檔案 FILE 不能與 --open-preset 或 --save-preset 同時使用。</translation>
    </message>
</context>
<context>
    <name>halvo::ConnectionLogWindow</name>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>儲存…</translation>
    </message>
    <message>
        <source>Hide sync bytes and identification</source>
        <translation>隱藏同步位元組和識別資訊</translation>
    </message>
    <message>
        <source>Save connection log</source>
        <translation>儲存連線記錄</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文字檔 (*.txt);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>The connection log could not be saved to %1: %2</source>
        <translation>連線記錄無法儲存到 %1：%2</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>連線記錄</translation>
    </message>
</context>
<context>
    <name>halvo::FilterExchange</name>
    <message>
        <source>%1

%2
Nothing was changed.</source>
        <translation>%1

%2
未做任何變更。</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB (%1 bytes); a filter file holds a few kilobytes of text.</source>
        <translation>檔案大於 1 MB（%1 位元組）；濾波器檔案只有幾 KB 的文字。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>無法讀取檔案：%1。</translation>
    </message>
    <message>
        <source>Import filters</source>
        <translation>匯入濾波器</translation>
    </message>
    <message>
        <source>Export filters</source>
        <translation>匯出濾波器</translation>
    </message>
    <message>
        <source>Filter settings (*.txt);;All files (*)</source>
        <translation>濾波器設定 (*.txt);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>%1 holds filters for separate channels. Which channel&apos;s filters are imported? The filters for all channels are taken with either; the report lists the others as not imported.</source>
        <translation>%1 含有分通道的濾波器。匯入哪個通道的濾波器？兩種選擇都會帶上適用於所有通道的濾波器；報告會把其餘的列為未匯入。</translation>
    </message>
    <message>
        <source>Left (L)</source>
        <translation>左 (L)</translation>
    </message>
    <message>
        <source>Right (R)</source>
        <translation>右 (R)</translation>
    </message>
    <message>
        <source>The scene or page changed while the previous report was open: this report is for the one now shown.</source>
        <translation>上一個報告開啟期間場景或頁面已改變：本報告針對目前顯示的場景和頁面。</translation>
    </message>
    <message>
        <source>This page has no equaliser bands. Choose an equaliser page first.</source>
        <translation>此頁面沒有均衡頻段。請先選擇一個均衡頁面。</translation>
    </message>
</context>
<context>
    <name>halvo::LinkStatusLine</name>
    <message>
        <source>no link</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>online</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>lost · searching</source>
        <translation>已中斷 · 正在尋找</translation>
    </message>
    <message>
        <source>no access to the processor</source>
        <translation>無權存取處理器</translation>
    </message>
    <message>
        <source>retries, drops</source>
        <translation>重試、丟框</translation>
    </message>
    <message>
        <source>retries</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>drops</source>
        <translation>丟框</translation>
    </message>
    <message>
        <source>Requests sent: %1, replies received: %2</source>
        <translation>已傳送請求：%1，已收到回覆：%2</translation>
    </message>
    <message>
        <source>Retries: %1, time-outs: %2, failed requests: %3</source>
        <translation>重試：%1，逾時：%2，失敗的請求：%3</translation>
    </message>
    <message>
        <source>Dropped frames: %1 bad checksum, %2 bad length</source>
        <translation>丟棄的資料框：%1 個檢查碼錯誤，%2 個長度錯誤</translation>
    </message>
    <message>
        <source>Sync bytes: %1 sent, %2 received</source>
        <translation>同步位元組：已傳送 %1，已收到 %2</translation>
    </message>
    <message>
        <source>Round trip: last %1, median %2, 95%: %3 (newest %4)</source>
        <translation>往返時間：最近 %1，中位數 %2，95%：%3（最新 %4 次）</translation>
    </message>
    <message>
        <source>Round trip: none yet</source>
        <translation>往返時間：尚無</translation>
    </message>
    <message>
        <source>Last error: %1 %2 %3</source>
        <translation>最近的錯誤：%1 %2 %3</translation>
    </message>
    <message>
        <source>Last error: none</source>
        <translation>最近的錯誤：無</translation>
    </message>
</context>
<context>
    <name>halvo::MComboBox</name>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房間</translation>
    </message>
    <message>
        <source>Small Hall</source>
        <translation>小廳</translation>
    </message>
    <message>
        <source>Large Hall</source>
        <translation>大廳</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>人聲</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
</context>
<context>
    <name>halvo::MScrollBar</name>
    <message>
        <source>输入db值</source>
        <translation>輸入db值</translation>
    </message>
</context>
<context>
    <name>halvo::MeasureWindow</name>
    <message>
        <source>1/1 octave</source>
        <translation>1/1 八度音程</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 八度音程</translation>
    </message>
    <message>
        <source>1/6 octave</source>
        <translation>1/6 八度音程</translation>
    </message>
    <message>
        <source>1/12 octave</source>
        <translation>1/12 八度音程</translation>
    </message>
    <message>
        <source>1/24 octave</source>
        <translation>1/24 八度音程</translation>
    </message>
    <message>
        <source>1/48 octave</source>
        <translation>1/48 八度音程</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可變</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平直</translation>
    </message>
    <message>
        <source>House curve</source>
        <translation>房間目標曲線</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>來自檔案</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>0 dB (cut only)</source>
        <translation>0 dB（僅衰減）</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>掃頻</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>輸出(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Input:</source>
        <translation>輸入(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>電平(&amp;L)：</translation>
    </message>
    <message>
        <source>Input peak: -</source>
        <translation>輸入峰值：-</translation>
    </message>
    <message>
        <source>Input meter:</source>
        <translation>輸入電平表：</translation>
    </message>
    <message>
        <source>Sweep l&amp;ength:</source>
        <translation>掃頻時長(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Positions:</source>
        <translation>測量位置數(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Calibration…</source>
        <translation>校準檔案(&amp;C)…</translation>
    </message>
    <message>
        <source>No calibration</source>
        <translation>不校準</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>測量麥克風：</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Next position</source>
        <translation>下一位置(&amp;N)</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>曲線圖</translation>
    </message>
    <message>
        <source>Show on &amp;graph</source>
        <translation>顯示在曲線圖上(&amp;G)</translation>
    </message>
    <message>
        <source>Each posi&amp;tion</source>
        <translation>各個位置(&amp;T)</translation>
    </message>
    <message>
        <source>S&amp;moothing:</source>
        <translation>平滑(&amp;M)：</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>T&amp;arget:</source>
        <translation>目標(&amp;A)：</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>低音</translation>
    </message>
    <message>
        <source>below</source>
        <translation>低於</translation>
    </message>
    <message>
        <source>treble</source>
        <translation>高音</translation>
    </message>
    <message>
        <source>House curve:</source>
        <translation>房間目標曲線：</translation>
    </message>
    <message>
        <source>Target &amp;file…</source>
        <translation>目標檔案(&amp;F)…</translation>
    </message>
    <message>
        <source>Target file:</source>
        <translation>目標檔案：</translation>
    </message>
    <message>
        <source>&amp;Bands:</source>
        <translation>頻段數(&amp;B)：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>範圍(&amp;R)：</translation>
    </message>
    <message>
        <source>Ma&amp;x boost:</source>
        <translation>最大提升(&amp;X)：</translation>
    </message>
    <message>
        <source>&amp;Fit equaliser…</source>
        <translation>擬合均衡(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開啟(&amp;O)…</translation>
    </message>
    <message>
        <source>Sa&amp;ve…</source>
        <translation>儲存(&amp;V)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation>（預設）</translation>
    </message>
    <message>
        <source>The sound devices cannot be used: %1</source>
        <translation>無法使用音效裝置：%1</translation>
    </message>
    <message>
        <source>Input peak: %1 dBFS, headroom %2 dB</source>
        <translation>輸入峰值：%1 dBFS，餘裕 %2 dB</translation>
    </message>
    <message>
        <source>Ready to measure.</source>
        <translation>可以開始測量。</translation>
    </message>
    <message>
        <source>Measuring position %1 of %2…</source>
        <translation>正在測量第 %1 個位置（共 %2 個）…</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>正在測量…</translation>
    </message>
    <message>
        <source>, then press Next position.</source>
        <translation>，然後按「下一位置」。</translation>
    </message>
    <message>
        <source>
Nothing of this sweep was kept.</source>
        <translation>
本次掃頻的結果未保留。</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>已開啟 %1。</translation>
    </message>
    <message>
        <source>Measured: the average of %1 positions.</source>
        <translation>測量完成：%1 個位置的平均值。</translation>
    </message>
    <message>
        <source>Measured.</source>
        <translation>測量完成。</translation>
    </message>
    <message>
        <source>Measure &amp;again</source>
        <translation>重新測量(&amp;A)</translation>
    </message>
    <message>
        <source>Each position</source>
        <translation>各個位置</translation>
    </message>
    <message>
        <source>Measured (average)</source>
        <translation>測量值（平均）</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>測量值</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Predicted after correction</source>
        <translation>校正後預計</translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation>
未做任何變更。</translation>
    </message>
    <message>
        <source>%1 band(s) fitted over %2-%3 Hz, %4. Deviation from the target (rms, mean removed): %5 dB before, %6 dB after.</source>
        <translation>在 %2-%3 Hz 範圍內擬合了 %1 個頻段，%4。與目標的偏差（均方根，去除平均值）：之前 %5 dB，之後 %6 dB。</translation>
    </message>
    <message>
        <source>boost up to %1 dB</source>
        <translation>最多提升 %1 dB</translation>
    </message>
    <message>
        <source>cuts only</source>
        <translation>僅衰減</translation>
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
        <source>Q</source>
        <translation>Q 值</translation>
    </message>
    <message>
        <source>Deviation before</source>
        <translation>之前偏差</translation>
    </message>
    <message>
        <source>after</source>
        <translation>之後</translation>
    </message>
    <message>
        <source>No band lowers the deviation.</source>
        <translation>沒有頻段能降低偏差。</translation>
    </message>
    <message>
        <source>%1 other band(s) of the page are set to 0 dB.</source>
        <translation>本頁面的其餘 %1 個頻段設為 0 dB。</translation>
    </message>
    <message>
        <source>Applying is one undo step.</source>
        <translation>套用只佔一個復原步驟。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>%1

%2
Nothing was changed.</source>
        <translation>%1

%2
未做任何變更。</translation>
    </message>
    <message>
        <source>The file is larger than 8 MB; a response file holds text of a few hundred kilobytes.</source>
        <translation>檔案大於 8 MB；響應檔案只有幾百 KB 的文字。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>無法讀取檔案：%1。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Open measurement</source>
        <translation>開啟測量結果</translation>
    </message>
    <message>
        <source>The file holds fewer than two frequencies.</source>
        <translation>檔案中的頻率少於兩個。</translation>
    </message>
    <message>
        <source>Save measurement</source>
        <translation>儲存測量結果</translation>
    </message>
    <message>
        <source>Microphone calibration</source>
        <translation>麥克風校準</translation>
    </message>
    <message>
        <source>Target curve</source>
        <translation>目標曲線</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>Fit equaliser</source>
        <translation>擬合均衡</translation>
    </message>
    <message>
        <source>Frequency response (*.txt *.frd);;All files (*)</source>
        <translation>頻率響應 (*.txt *.frd);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Simulated room (demo)</source>
        <translation>模擬房間（示範）</translation>
    </message>
</context>
<context>
    <name>halvo::PresetFiles</name>
    <message>
        <source>KTV files (%1)</source>
        <translation>KTV 檔案 (%1)</translation>
    </message>
    <message>
        <source>Save Preset file</source>
        <translation>儲存預設檔案</translation>
    </message>
    <message>
        <source>Browse Preset file</source>
        <translation>瀏覽預設檔案</translation>
    </message>
    <message>
        <source>Please get your device online first. </source>
        <translation>請先讓處理器連線。</translation>
    </message>
    <message>
        <source>The file already exists. Do you want to replace?</source>
        <translation>檔案已存在。要取代嗎？</translation>
    </message>
</context>
<context>
    <name>halvo::PresetScript</name>
    <message>
        <source>Unattended: once the processor is online and read, open the preset file &lt;file&gt; into its current memory mode as &quot;Preset Open…&quot; does (write, then read back). Messages go to stderr, questions are answered No; the program then ends without the exit question. Exit status 0 done, 1 a step failed, 3 the processor was not online in time.</source>
        <translation>無人值守：處理器連線並讀取完畢後，像「Preset Open…」一樣把預設檔案 &lt;file&gt; 開啟到其目前記憶模式（寫入後再讀回）。訊息輸出到 stderr，所有提問都回答「否」；隨後程式結束，不再詢問是否結束。結束狀態 0 完成，1 某一步失敗，3 處理器未及時連線。</translation>
    </message>
    <message>
        <source>Unattended: once the processor is online and read (and after --open-preset), write the settings to the preset file &lt;file&gt;, named as given, then end the program as --open-preset does.</source>
        <translation>無人值守：處理器連線並讀取完畢後（並在 --open-preset 之後），把設定寫入按給定名稱的預設檔案 &lt;file&gt;，然後像 --open-preset 一樣結束程式。</translation>
    </message>
    <message>
        <source>Seconds the unattended steps wait for the processor (default %1).</source>
        <translation>無人值守步驟等待處理器的秒數（預設 %1）。</translation>
    </message>
    <message>
        <source>--open-preset and --save-preset need a file name.</source>
        <translation>--open-preset 和 --save-preset 需要檔名。</translation>
    </message>
    <message>
        <source>--online-timeout takes whole seconds, 1 to 3600.</source>
        <translation>--online-timeout 取 1 到 3600 的整秒數。</translation>
    </message>
    <message>
        <source>Open %1 into the processor?</source>
        <translation>把 %1 開啟到處理器中嗎？</translation>
    </message>
    <message>
        <source>%1 waits for the processor</source>
        <translation>%1 正在等待處理器</translation>
    </message>
    <message>
        <source>the processor was not online and read within %1 s.</source>
        <translation>處理器未在 %1 s 內連線並讀取完畢。</translation>
    </message>
    <message>
        <source>no preset file %1.</source>
        <translation>沒有預設檔案 %1。</translation>
    </message>
    <message>
        <source>opening %1 into the processor failed.</source>
        <translation>把 %1 開啟到處理器中失敗。</translation>
    </message>
</context>
<context>
    <name>halvo::ReportDialog</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>halvo::SceneModes</name>
    <message>
        <source>Sing and dance mode cannot be switched manually when in auto control. </source>
        <translation>自動控制時不能手動切換唱歌和跳舞模式。</translation>
    </message>
    <message>
        <source>Do you want to copy the current SING mode data to DISCO mode?</source>
        <translation>要把目前 SING 模式的資料複製到 DISCO 模式嗎？</translation>
    </message>
    <message>
        <source>Do you want to copy the current DISCO mode data to SING mode?</source>
        <translation>要把目前 DISCO 模式的資料複製到 SING 模式嗎？</translation>
    </message>
    <message>
        <source>Finish!</source>
        <translation>完成！</translation>
    </message>
</context>
<context>
    <name>halvo::UnsentEditsQuestion</name>
    <message>
        <source>1 setting</source>
        <translation>1 項設定</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>%1 項設定</translation>
    </message>
    <message>
        <source>The processor is online, and the editor holds changes it has not received (%1). Reading the processor now would replace them.

Write them to the processor, save them to a preset file first, or discard them?</source>
        <translation>處理器已連線，編輯器中有處理器尚未收到的變更（%1）。現在讀取處理器會覆蓋這些變更。

要把它們寫入處理器、先儲存到預設檔案，還是捨棄？</translation>
    </message>
    <message>
        <source>Write to the processor</source>
        <translation>寫入處理器</translation>
    </message>
    <message>
        <source>Save to a file first…</source>
        <translation>先儲存到檔案…</translation>
    </message>
    <message>
        <source>Discard them</source>
        <translation>捨棄變更</translation>
    </message>
</context>
<context>
    <name>halvo::VenueWindow</name>
    <message>
        <source>Room</source>
        <translation>房間</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>代理程式</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Memory mode</source>
        <translation>記憶模式</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>場景</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>上次變更</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>讀取中</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>無權存取</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>完整型</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>簡化型</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分鐘前</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>%1 小時前</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>等待中…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed (%1): %2</source>
        <translation>失敗（代碼 %1）：%2</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>未連線。</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>記住</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Broker:</source>
        <translation>訊息伺服器：</translation>
    </message>
    <message>
        <source>CA certificate:</source>
        <translation>CA 憑證：</translation>
    </message>
    <message>
        <source>Venue:</source>
        <translation>場所：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Selected rooms</source>
        <translation>所選房間</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Recall mode</source>
        <translation>調用模式</translation>
    </message>
    <message>
        <source>Switch scene</source>
        <translation>切換場景</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Push preset file…</source>
        <translation>推送預設檔案…</translation>
    </message>
    <message>
        <source>Memory mode:</source>
        <translation>記憶模式：</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>場景：</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>參數：</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>值：</translation>
    </message>
    <message>
        <source>Installer password:</source>
        <translation>安裝人員密碼：</translation>
    </message>
    <message>
        <source>%v of %m answered</source>
        <translation>已應答 %v / %m</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer (%1). Enter it to connect.</source>
        <translation>此電腦無法記住密碼（%1）。請輸入密碼後連線。</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer (%1).</source>
        <translation>此電腦無法記住密碼（%1）。</translation>
    </message>
    <message>
        <source>The broker address cannot be used: %1</source>
        <translation>無法使用此訊息伺服器位址：%1</translation>
    </message>
    <message>
        <source>Enter the venue&apos;s name: one word without &quot;/&quot;, &quot;+&quot; or &quot;#&quot;.</source>
        <translation>請輸入場所名稱：一個不含「/」、「+」或「#」的詞。</translation>
    </message>
    <message>
        <source>Enter the user name of the front desk&apos;s account.</source>
        <translation>請輸入櫃檯帳戶的使用者名稱。</translation>
    </message>
    <message>
        <source>The CA certificate %1 cannot be read.</source>
        <translation>無法讀取 CA 憑證 %1。</translation>
    </message>
    <message>
        <source>Cannot connect: %1</source>
        <translation>無法連線：%1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在連線 %1…</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>已中斷連線。</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>CA 憑證</translation>
    </message>
    <message>
        <source>Connected to %1 as %2.</source>
        <translation>已以 %2 身分連線到 %1。</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>未連線：%1</translation>
    </message>
    <message>
        <source>There is no parameter named &quot;%1&quot;; names look like music.EQ3.gain.</source>
        <translation>沒有名為「%1」的參數；名稱形如 music.EQ3.gain。</translation>
    </message>
    <message>
        <source>Enter the value to set %1 to.</source>
        <translation>請輸入 %1 要設定的值。</translation>
    </message>
    <message>
        <source>Select the rooms first.</source>
        <translation>請先選擇房間。</translation>
    </message>
    <message>
        <source>Push preset file</source>
        <translation>推送預設檔案</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a preset file: %2</source>
        <translation>%1 不是預設檔案：%2</translation>
    </message>
    <message>
        <source>Connect to the broker first.</source>
        <translation>請先連線訊息伺服器。</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>憑證 (*.pem *.crt);;所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>halvo::frmEQ</name>
    <message>
        <source>HalvoEN Version %1</source>
        <translation>HalvoEN 版本 %1</translation>
    </message>
    <message>
        <source>Warning: Do you want to save the current preset or device setting before exiting Halvo application now?</source>
        <translation>警告：結束 Halvo 程式之前，要儲存目前預設或處理器設定嗎？</translation>
    </message>
    <message>
        <source>Data transmission will discontinue. Click OK/ENTER to close the software.</source>
        <translation>資料傳輸將中斷。按一下「確定」或按 ENTER 關閉軟體。</translation>
    </message>
    <message>
        <source>About Halvo</source>
        <translation>關於 Halvo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Preset Open…</source>
        <translation>開啟預設…</translation>
    </message>
    <message>
        <source>Preset Save …</source>
        <translation>儲存預設…</translation>
    </message>
    <message>
        <source>Import filters…</source>
        <translation>匯入濾波器…</translation>
    </message>
    <message>
        <source>Export filters…</source>
        <translation>匯出濾波器…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>Device Setting…</source>
        <translation>處理器設定…</translation>
    </message>
    <message>
        <source>Set Installer Password…</source>
        <translation>設定安裝人員密碼…</translation>
    </message>
    <message>
        <source>Connection log…</source>
        <translation>連線記錄…</translation>
    </message>
    <message>
        <source>Measure…</source>
        <translation>測量…</translation>
    </message>
    <message>
        <source>online mode</source>
        <translation>連線模式</translation>
    </message>
    <message>
        <source>offline mode</source>
        <translation>離線模式</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Venue…</source>
        <translation>場所…</translation>
    </message>
    <message>
        <source>Orvane Entertainment - online</source>
        <translation>Orvane Entertainment - 連線</translation>
    </message>
    <message>
        <source>Orvane Entertainment - offline</source>
        <translation>Orvane Entertainment - 離線</translation>
    </message>
    <message>
        <source>Orvane Entertainment - offline mode</source>
        <translation>Orvane Entertainment - 離線模式</translation>
    </message>
</context>
<context>
    <name>halvo::frmExitSave</name>
    <message>
        <source>Save the current setting to preset.</source>
        <translation>把目前設定儲存到預設。</translation>
    </message>
    <message>
        <source>Save the current setting to preset file.</source>
        <translation>把目前設定儲存到預設檔案。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preset Name:</source>
        <translation>預設名稱：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>檔名：</translation>
    </message>
    <message>
        <source>Please enter file name.</source>
        <translation>請輸入檔名。</translation>
    </message>
    <message>
        <source>Please enter file name only!</source>
        <translation>請只輸入檔名！</translation>
    </message>
    <message>
        <source>The file already exists. Do you want to replace?</source>
        <translation>檔案已存在。要取代嗎？</translation>
    </message>
    <message>
        <source>Operation completed!</source>
        <translation>操作完成！</translation>
    </message>
</context>
<context>
    <name>halvo::frmProgramManager</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Unable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Front Panel Buttons Auto-lock Setting:</source>
        <translation>前面板按鍵自動鎖定設定：</translation>
    </message>
    <message>
        <source>System authority Management:</source>
        <translation>系統權限管理：</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>變更密碼：</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>舊密碼：</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密碼：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>Authority Management:</source>
        <translation>權限管理：</translation>
    </message>
    <message>
        <source>Front Panel Buttons Auto-lock:</source>
        <translation>前面板按鍵自動鎖定：</translation>
    </message>
    <message>
        <source>Device Installer Password Setting</source>
        <translation>處理器安裝人員密碼設定</translation>
    </message>
</context>
</TS>
