<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation> 寫入 %1</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>寫入 %1</translation>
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
        <translation>處理器處於 %1</translation>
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
        <source>%1 of %2 blocks of %3 (memory mode %4)</source>
        <translation>%3 的 %2 個資料塊中的 %1 個（記憶模式 %4）</translation>
    </message>
    <message>
        <source>%1 written into memory mode %2 (%3); the read-back matches.</source>
        <translation>%1 已寫入記憶模式 %2（%3）；回讀一致。</translation>
    </message>
    <message>
        <source>the read-back differs from %1 at %2 records (listed on stdout).</source>
        <translation>回讀與 %1 有 %2 筆記錄不同（已列在標準輸出上）。</translation>
    </message>
    <message>
        <source>store takes a user preset 3..9 (P01..P07).</source>
        <translation>store 需要使用者預設 3..9（P01..P07）。</translation>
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
        <source>the processor refused %1; it keeps what it held.</source>
        <translation>處理器拒絕了 %1，保留原有設定。</translation>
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
        <source>failed</source>
        <translation>失敗</translation>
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
