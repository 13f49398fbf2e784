<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Forms</name>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>辅助</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中置</translation>
    </message>
    <message>
        <source>Centre Delay</source>
        <translation>中置延时</translation>
    </message>
    <message>
        <source>Centre Volume</source>
        <translation>中置音量</translation>
    </message>
    <message>
        <source>Common Fader Steps</source>
        <translation>通用推子步进</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>压限</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Device Levels</source>
        <translation>处理器电平</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>处理器设置</translation>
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
        <translation>早期反射延时</translation>
    </message>
    <message>
        <source>Early Reflections Level</source>
        <translation>早期反射电平</translation>
    </message>
    <message>
        <source>Echo Delay</source>
        <translation>回声延时</translation>
    </message>
    <message>
        <source>Echo Direct Volume</source>
        <translation>回声直达音量</translation>
    </message>
    <message>
        <source>Echo Effect Volume</source>
        <translation>回声效果音量</translation>
    </message>
    <message>
        <source>Echo HF Damping</source>
        <translation>回声高频阻尼</translation>
    </message>
    <message>
        <source>Echo High Cut</source>
        <translation>回声高切</translation>
    </message>
    <message>
        <source>Echo L</source>
        <translation>回声左</translation>
    </message>
    <message>
        <source>Echo Low Cut</source>
        <translation>回声低切</translation>
    </message>
    <message>
        <source>Echo Pre-Delay</source>
        <translation>回声预延时</translation>
    </message>
    <message>
        <source>Echo R</source>
        <translation>回声右</translation>
    </message>
    <message>
        <source>Echo Repeats</source>
        <translation>回声重复</translation>
    </message>
    <message>
        <source>Echo Right Delay</source>
        <translation>回声右延时</translation>
    </message>
    <message>
        <source>Echo Right Pre-Delay</source>
        <translation>回声右预延时</translation>
    </message>
    <message>
        <source>Echo Volume</source>
        <translation>回声音量</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Effect Steps</source>
        <translation>效果步进</translation>
    </message>
    <message>
        <source>Feedback Suppression</source>
        <translation>反馈抑制</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>High-Frequency Damping</source>
        <translation>高频阻尼</translation>
    </message>
    <message>
        <source>High-Pass</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>High-Pass Filter</source>
        <translation>高通滤波器</translation>
    </message>
    <message>
        <source>High-Pass Frequency</source>
        <translation>高通频率</translation>
    </message>
    <message>
        <source>High-Pass Type</source>
        <translation>高通类型</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>输入 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>输入 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>输入 3</translation>
    </message>
    <message>
        <source>Late Reflections</source>
        <translation>后期反射</translation>
    </message>
    <message>
        <source>Late Reflections Delay</source>
        <translation>后期反射延时</translation>
    </message>
    <message>
        <source>Late Reflections Level</source>
        <translation>后期反射电平</translation>
    </message>
    <message>
        <source>Left Delay</source>
        <translation>左延时</translation>
    </message>
    <message>
        <source>Left Recording Mix</source>
        <translation>左录音混音</translation>
    </message>
    <message>
        <source>Left Volume</source>
        <translation>左音量</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>电平 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>电平 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>电平 3</translation>
    </message>
    <message>
        <source>Low-Pass Frequency</source>
        <translation>低通频率</translation>
    </message>
    <message>
        <source>Low-Pass Type</source>
        <translation>低通类型</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>Memory Mode</source>
        <translation>记忆模式</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>话筒</translation>
    </message>
    <message>
        <source>Mic Steps</source>
        <translation>话筒步进</translation>
    </message>
    <message>
        <source>Mic Volume</source>
        <translation>话筒音量</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Music L</source>
        <translation>音乐左</translation>
    </message>
    <message>
        <source>Music R</source>
        <translation>音乐右</translation>
    </message>
    <message>
        <source>Music Steps</source>
        <translation>音乐步进</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Orvane Entertainment - offline</source>
        <translation>Orvane Entertainment - 离线</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>压缩比</translation>
    </message>
    <message>
        <source>Rec L Level</source>
        <translation>录音左电平</translation>
    </message>
    <message>
        <source>Rec R Level</source>
        <translation>录音右电平</translation>
    </message>
    <message>
        <source>Rec Setting</source>
        <translation>录音设置</translation>
    </message>
    <message>
        <source>Reflections</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>释放时间</translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation>混响</translation>
    </message>
    <message>
        <source>Reverb Direct Volume</source>
        <translation>混响直达音量</translation>
    </message>
    <message>
        <source>Reverb Effect Volume</source>
        <translation>混响效果音量</translation>
    </message>
    <message>
        <source>Reverb High Cut</source>
        <translation>混响高切</translation>
    </message>
    <message>
        <source>Reverb L</source>
        <translation>混响左</translation>
    </message>
    <message>
        <source>Reverb Low Cut</source>
        <translation>混响低切</translation>
    </message>
    <message>
        <source>Reverb Mode</source>
        <translation>混响模式</translation>
    </message>
    <message>
        <source>Reverb Pre-Delay</source>
        <translation>混响预延时</translation>
    </message>
    <message>
        <source>Reverb R</source>
        <translation>混响右</translation>
    </message>
    <message>
        <source>Reverb Time</source>
        <translation>混响时间</translation>
    </message>
    <message>
        <source>Reverb Volume</source>
        <translation>混响音量</translation>
    </message>
    <message>
        <source>Right Delay</source>
        <translation>右延时</translation>
    </message>
    <message>
        <source>Right Recording Mix</source>
        <translation>右录音混音</translation>
    </message>
    <message>
        <source>Right Volume</source>
        <translation>右音量</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>房间大小</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步进</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>超低音</translation>
    </message>
    <message>
        <source>Subwoofer Delay</source>
        <translation>超低音延时</translation>
    </message>
    <message>
        <source>Subwoofer Volume</source>
        <translation>超低音音量</translation>
    </message>
    <message>
        <source>Switch 1</source>
        <translation>开关 1</translation>
    </message>
    <message>
        <source>Switch 2</source>
        <translation>开关 2</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>启动电平</translation>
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

无法写入文件：%2。</translation>
    </message>
</context>
<context>
    <name>halvo::CProgressBar</name>
    <message>
        <source>Saving, -- %1%</source>
        <translation>正在保存，-- %1%</translation>
    </message>
    <message>
        <source>Data synchronization under process. Please wait…</source>
        <translation>正在同步数据，请稍候…</translation>
    </message>
</context>
<context>
    <name>halvo::CommandLine</name>
    <message>
        <source>Editor for the Halvo digital signal processor. Without options it searches for the processor on USB and works offline on the default settings until one is found.</source>
        <translation>Halvo 数字信号处理器的编辑程序。不带选项时，它在 USB 上查找处理器，找到之前以默认设置离线工作。</translation>
    </message>
    <message>
        <source>Attach the built-in virtual processor, to try every feature without hardware.</source>
        <translation>连接内置的虚拟处理器，无需硬件即可试用所有功能。</translation>
    </message>
    <message>
        <source>Talk to the processor (or an emulator such as halvo-sim) over the report socket at &lt;path&gt;; several paths separated by &apos;:&apos; are searched in order.</source>
        <translation>通过 &lt;path&gt; 处的报告套接字与处理器（或 halvo-sim 等模拟器）通信；用 &apos;:&apos; 分隔的多个路径按顺序查找。</translation>
    </message>
    <message>
        <source>Look for the processor once, print what was found and exit: 0 found and usable, 1 none found (or none usable), 2 found but this user has no access rights to it.</source>
        <translation>查找一次处理器，打印查找结果后退出：0 找到且可用，1 未找到（或不可用），2 找到但当前用户无访问权限。</translation>
    </message>
    <message>
        <source>Write the connection log (the decoded traffic with the processor, retries, time-outs and state changes) to &lt;file&gt; as it happens, one line at a time, so that it is complete even after a crash or a hang. Password digits are never written.</source>
        <translation>将连接日志（与处理器之间解码后的通信、重试、超时和状态变化）实时逐行写入 &lt;file&gt;，即使程序崩溃或卡死也完整无缺。密码数字从不写入。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示本帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>A preset file to open into the processor: held until the processor is online and read, then opened after a question, as &quot;Preset Open…&quot; does.</source>
        <translation>要打开到处理器中的预设文件：等到处理器在线并读取完毕，询问后再打开，与&quot;Preset Open…&quot;相同。</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.</source>
        <translation>
请尝试 &apos;%1 --help&apos;。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
Try &apos;%2 --help&apos;.</source>
        <translation>意外的参数 &apos;%1&apos;。
请尝试 &apos;%2 --help&apos;。</translation>
    </message>
    <message>
        <source>--demo and --device-socket exclude each other.</source>
        <translation>--demo 和 --device-socket 不能同时使用。</translation>
    </message>
    <message>
        <source>--device-socket needs a path.</source>
        <translation>--device-socket 需要一个路径。</translation>
    </message>
    <message>
        <source>--trace needs a file.</source>
        <translation>--trace 需要一个文件。</translation>
    </message>
    <message>
        <source>A preset FILE and --open-preset or --save-preset exclude each other.</source>
        <translation>预设文件 FILE 不能与 --open-preset 或 --save-preset 同时使用。</translation>
    </message>
</context>
<context>
    <name>halvo::ConnectionLogWindow</name>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Hide sync bytes and identification</source>
        <translation>隐藏同步字节和识别信息</translation>
    </message>
    <message>
        <source>Save connection log</source>
        <translation>保存连接日志</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The connection log could not be saved to %1: %2</source>
        <translation>连接日志无法保存到 %1：%2</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>连接日志</translation>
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
未做任何更改。</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB (%1 bytes); a filter file holds a few kilobytes of text.</source>
        <translation>文件大于 1 MB（%1 字节）；滤波器文件只有几 KB 的文本。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>无法读取文件：%1。</translation>
    </message>
    <message>
        <source>Import filters</source>
        <translation>导入滤波器</translation>
    </message>
    <message>
        <source>Export filters</source>
        <translation>导出滤波器</translation>
    </message>
    <message>
        <source>Filter settings (*.txt);;All files (*)</source>
        <translation>滤波器设置 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>%1 holds filters for separate channels. Which channel&apos;s filters are imported? The filters for all channels are taken with either; the report lists the others as not imported.</source>
        <translation>%1 含有分通道的滤波器。导入哪个通道的滤波器？两种选择都会带上适用于所有通道的滤波器；报告会把其余的列为未导入。</translation>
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
        <translation>上一个报告打开期间场景或页面已改变：本报告针对当前显示的场景和页面。</translation>
    </message>
    <message>
        <source>This page has no equaliser bands. Choose an equaliser page first.</source>
        <translation>此页面没有均衡频段。请先选择一个均衡页面。</translation>
    </message>
</context>
<context>
    <name>halvo::LinkStatusLine</name>
    <message>
        <source>no link</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>lost · searching</source>
        <translation>已断开 · 正在查找</translation>
    </message>
    <message>
        <source>no access to the processor</source>
        <translation>无权访问处理器</translation>
    </message>
    <message>
        <source>retries, drops</source>
        <translation>重试、丢帧</translation>
    </message>
    <message>
        <source>retries</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>drops</source>
        <translation>丢帧</translation>
    </message>
    <message>
        <source>Requests sent: %1, replies received: %2</source>
        <translation>已发送请求：%1，已收到回复：%2</translation>
    </message>
    <message>
        <source>Retries: %1, time-outs: %2, failed requests: %3</source>
        <translation>重试：%1，超时：%2，失败的请求：%3</translation>
    </message>
    <message>
        <source>Dropped frames: %1 bad checksum, %2 bad length</source>
        <translation>丢弃的数据帧：%1 个校验和错误，%2 个长度错误</translation>
    </message>
    <message>
        <source>Sync bytes: %1 sent, %2 received</source>
        <translation>同步字节：已发送 %1，已收到 %2</translation>
    </message>
    <message>
        <source>Round trip: last %1, median %2, 95%: %3 (newest %4)</source>
        <translation>往返时间：最近 %1，中位数 %2，95%：%3（最新 %4 次）</translation>
    </message>
    <message>
        <source>Round trip: none yet</source>
        <translation>往返时间：暂无</translation>
    </message>
    <message>
        <source>Last error: %1 %2 %3</source>
        <translation>最近的错误：%1 %2 %3</translation>
    </message>
    <message>
        <source>Last error: none</source>
        <translation>最近的错误：无</translation>
    </message>
</context>
<context>
    <name>halvo::MComboBox</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Small Hall</source>
        <translation>小厅</translation>
    </message>
    <message>
        <source>Large Hall</source>
        <translation>大厅</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>人声</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>halvo::MScrollBar</name>
    <message>
        <source>输入db值</source>
        <translation>输入db值</translation>
    </message>
</context>
<context>
    <name>halvo::MeasureWindow</name>
    <message>
        <source>1/1 octave</source>
        <translation>1/1 倍频程</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 倍频程</translation>
    </message>
    <message>
        <source>1/6 octave</source>
        <translation>1/6 倍频程</translation>
    </message>
    <message>
        <source>1/12 octave</source>
        <translation>1/12 倍频程</translation>
    </message>
    <message>
        <source>1/24 octave</source>
        <translation>1/24 倍频程</translation>
    </message>
    <message>
        <source>1/48 octave</source>
        <translation>1/48 倍频程</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可变</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平直</translation>
    </message>
    <message>
        <source>House curve</source>
        <translation>房间目标曲线</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>来自文件</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>0 dB (cut only)</source>
        <translation>0 dB（仅衰减）</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>扫频</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>输出(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Input:</source>
        <translation>输入(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>电平(&amp;L)：</translation>
    </message>
    <message>
        <source>Input peak: -</source>
        <translation>输入峰值：-</translation>
    </message>
    <message>
        <source>Input meter:</source>
        <translation>输入电平表：</translation>
    </message>
    <message>
        <source>Sweep l&amp;ength:</source>
        <translation>扫频时长(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Positions:</source>
        <translation>测量位置数(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Calibration…</source>
        <translation>校准文件(&amp;C)…</translation>
    </message>
    <message>
        <source>No calibration</source>
        <translation>不校准</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>测量话筒：</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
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
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Show on &amp;graph</source>
        <translation>显示在曲线图上(&amp;G)</translation>
    </message>
    <message>
        <source>Each posi&amp;tion</source>
        <translation>各个位置(&amp;T)</translation>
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
        <translation>目标(&amp;A)：</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>低音</translation>
    </message>
    <message>
        <source>below</source>
        <translation>低于</translation>
    </message>
    <message>
        <source>treble</source>
        <translation>高音</translation>
    </message>
    <message>
        <source>House curve:</source>
        <translation>房间目标曲线：</translation>
    </message>
    <message>
        <source>Target &amp;file…</source>
        <translation>目标文件(&amp;F)…</translation>
    </message>
    <message>
        <source>Target file:</source>
        <translation>目标文件：</translation>
    </message>
    <message>
        <source>&amp;Bands:</source>
        <translation>频段数(&amp;B)：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>范围(&amp;R)：</translation>
    </message>
    <message>
        <source>Ma&amp;x boost:</source>
        <translation>最大提升(&amp;X)：</translation>
    </message>
    <message>
        <source>&amp;Fit equaliser…</source>
        <translation>拟合均衡(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>Sa&amp;ve…</source>
        <translation>保存(&amp;V)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation>（默认）</translation>
    </message>
    <message>
        <source>The sound devices cannot be used: %1</source>
        <translation>无法使用声音设备：%1</translation>
    </message>
    <message>
        <source>Input peak: %1 dBFS, headroom %2 dB</source>
        <translation>输入峰值：%1 dBFS，余量 %2 dB</translation>
    </message>
    <message>
        <source>Ready to measure.</source>
        <translation>可以开始测量。</translation>
    </message>
    <message>
        <source>Measuring position %1 of %2…</source>
        <translation>正在测量第 %1 个位置（共 %2 个）…</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>正在测量…</translation>
    </message>
    <message>
        <source>, then press Next position.</source>
        <translation>，然后按&quot;下一位置&quot;。</translation>
    </message>
    <message>
        <source>
Nothing of this sweep was kept.</source>
        <translation>
本次扫频的结果未保留。</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>已打开 %1。</translation>
    </message>
    <message>
        <source>Measured: the average of %1 positions.</source>
        <translation>测量完成：%1 个位置的平均值。</translation>
    </message>
    <message>
        <source>Measured.</source>
        <translation>测量完成。</translation>
    </message>
    <message>
        <source>Measure &amp;again</source>
        <translation>重新测量(&amp;A)</translation>
    </message>
    <message>
        <source>Each position</source>
        <translation>各个位置</translation>
    </message>
    <message>
        <source>Measured (average)</source>
        <translation>测量值（平均）</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Predicted after correction</source>
        <translation>校正后预计</translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation>
未做任何更改。</translation>
    </message>
    <message>
        <source>%1 band(s) fitted over %2-%3 Hz, %4. Deviation from the target (rms, mean removed): %5 dB before, %6 dB after.</source>
        <translation>在 %2-%3 Hz 范围内拟合了 %1 个频段，%4。与目标的偏差（均方根，去除平均值）：之前 %5 dB，之后 %6 dB。</translation>
    </message>
    <message>
        <source>boost up to %1 dB</source>
        <translation>最多提升 %1 dB</translation>
    </message>
    <message>
        <source>cuts only</source>
        <translation>仅衰减</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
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
        <translation>之后</translation>
    </message>
    <message>
        <source>No band lowers the deviation.</source>
        <translation>没有频段能降低偏差。</translation>
    </message>
    <message>
        <source>%1 other band(s) of the page are set to 0 dB.</source>
        <translation>本页面的其余 %1 个频段设为 0 dB。</translation>
    </message>
    <message>
        <source>Applying is one undo step.</source>
        <translation>应用只占一个撤销步骤。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>%1

%2
Nothing was changed.</source>
        <translation>%1

%2
未做任何更改。</translation>
    </message>
    <message>
        <source>The file is larger than 8 MB; a response file holds text of a few hundred kilobytes.</source>
        <translation>文件大于 8 MB；响应文件只有几百 KB 的文本。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>无法读取文件：%1。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Open measurement</source>
        <translation>打开测量结果</translation>
    </message>
    <message>
        <source>The file holds fewer than two frequencies.</source>
        <translation>文件中的频率少于两个。</translation>
    </message>
    <message>
        <source>Save measurement</source>
        <translation>保存测量结果</translation>
    </message>
    <message>
        <source>Microphone calibration</source>
        <translation>话筒校准</translation>
    </message>
    <message>
        <source>Target curve</source>
        <translation>目标曲线</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Fit equaliser</source>
        <translation>拟合均衡</translation>
    </message>
    <message>
        <source>Frequency response (*.txt *.frd);;All files (*)</source>
        <translation>频率响应 (*.txt *.frd);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Simulated room (demo)</source>
        <translation>模拟房间（演示）</translation>
    </message>
</context>
<context>
    <name>halvo::PresetFiles</name>
    <message>
        <source>KTV files (%1)</source>
        <translation>KTV 文件 (%1)</translation>
    </message>
    <message>
        <source>Save Preset file</source>
        <translation>保存预设文件</translation>
    </message>
    <message>
        <source>Browse Preset file</source>
        <translation>浏览预设文件</translation>
    </message>
    <message>
        <source>Please get your device online first. </source>
        <translation>请先让处理器在线。</translation>
    </message>
    <message>
        <source>The file already exists. Do you want to replace?</source>
        <translation>文件已存在。要替换吗？</translation>
    </message>
</context>
<context>
    <name>halvo::PresetScript</name>
    <message>
        <source>Unattended: once the processor is online and read, open the preset file &lt;file&gt; into its current memory mode as &quot;Preset Open…&quot; does (write, then read back). Messages go to stderr, questions are answered No; the program then ends without the exit question. Exit status 0 done, 1 a step failed, 3 the processor was not online in time.</source>
        <translation>无人值守：处理器在线并读取完毕后，像&quot;Preset Open…&quot;一样把预设文件 &lt;file&gt; 打开到其当前记忆模式（写入后再读回）。消息输出到 stderr，所有提问都回答&quot;否&quot;；随后程序结束，不再询问是否退出。退出状态 0 完成，1 某一步失败，3 处理器未及时在线。</translation>
    </message>
    <message>
        <source>Unattended: once the processor is online and read (and after --open-preset), write the settings to the preset file &lt;file&gt;, named as given, then end the program as --open-preset does.</source>
        <translation>无人值守：处理器在线并读取完毕后（并在 --open-preset 之后），把设置写入按给定名称的预设文件 &lt;file&gt;，然后像 --open-preset 一样结束程序。</translation>
    </message>
    <message>
        <source>Seconds the unattended steps wait for the processor (default %1).</source>
        <translation>无人值守步骤等待处理器的秒数（默认 %1）。</translation>
    </message>
    <message>
        <source>--open-preset and --save-preset need a file name.</source>
        <translation>--open-preset 和 --save-preset 需要文件名。</translation>
    </message>
    <message>
        <source>--online-timeout takes whole seconds, 1 to 3600.</source>
        <translation>--online-timeout 取 1 到 3600 的整秒数。</translation>
    </message>
    <message>
        <source>Open %1 into the processor?</source>
        <translation>把 %1 打开到处理器中吗？</translation>
    </message>
    <message>
        <source>%1 waits for the processor</source>
        <translation>%1 正在等待处理器</translation>
    </message>
    <message>
        <source>the processor was not online and read within %1 s.</source>
        <translation>处理器未在 %1 s 内在线并读取完毕。</translation>
    </message>
    <message>
        <source>no preset file %1.</source>
        <translation>没有预设文件 %1。</translation>
    </message>
    <message>
        <source>opening %1 into the processor failed.</source>
        <translation>把 %1 打开到处理器中失败。</translation>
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
        <translation>自动控制时不能手动切换唱歌和跳舞模式。</translation>
    </message>
    <message>
        <source>Do you want to copy the current SING mode data to DISCO mode?</source>
        <translation>要把当前 SING 模式的数据复制到 DISCO 模式吗？</translation>
    </message>
    <message>
        <source>Do you want to copy the current DISCO mode data to SING mode?</source>
        <translation>要把当前 DISCO 模式的数据复制到 SING 模式吗？</translation>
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
        <translation>1 项设置</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>%1 项设置</translation>
    </message>
    <message>
        <source>The processor is online, and the editor holds changes it has not received (%1). Reading the processor now would replace them.

Write them to the processor, save them to a preset file first, or discard them?</source>
        <translation>处理器已在线，编辑器中有处理器尚未收到的更改（%1）。现在读取处理器会覆盖这些更改。

要把它们写入处理器、先保存到预设文件，还是放弃？</translation>
    </message>
    <message>
        <source>Write to the processor</source>
        <translation>写入处理器</translation>
    </message>
    <message>
        <source>Save to a file first…</source>
        <translation>先保存到文件…</translation>
    </message>
    <message>
        <source>Discard them</source>
        <translation>放弃更改</translation>
    </message>
</context>
<context>
    <name>halvo::VenueWindow</name>
    <message>
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>代理程序</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Memory mode</source>
        <translation>记忆模式</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>上次变化</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读取中</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>无权访问</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>完整型</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>简化型</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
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
        <translation>失败（代码 %1）：%2</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>未连接。</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>记住</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Broker:</source>
        <translation>消息服务器：</translation>
    </message>
    <message>
        <source>CA certificate:</source>
        <translation>CA 证书：</translation>
    </message>
    <message>
        <source>Venue:</source>
        <translation>场所：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Selected rooms</source>
        <translation>所选房间</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Recall mode</source>
        <translation>调用模式</translation>
    </message>
    <message>
        <source>Switch scene</source>
        <translation>切换场景</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Push preset file…</source>
        <translation>推送预设文件…</translation>
    </message>
    <message>
        <source>Memory mode:</source>
        <translation>记忆模式：</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>场景：</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>值：</translation>
    </message>
    <message>
        <source>Installer password:</source>
        <translation>安装人员密码：</translation>
    </message>
    <message>
        <source>%v of %m answered</source>
        <translation>已应答 %v / %m</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer (%1). Enter it to connect.</source>
        <translation>此计算机无法记住密码（%1）。请输入密码后连接。</translation>
    </message>
    <message>
        <source>The password cannot be remembered on this computer (%1).</source>
        <translation>此计算机无法记住密码（%1）。</translation>
    </message>
    <message>
        <source>The broker address cannot be used: %1</source>
        <translation>无法使用此消息服务器地址：%1</translation>
    </message>
    <message>
        <source>Enter the venue&apos;s name: one word without &quot;/&quot;, &quot;+&quot; or &quot;#&quot;.</source>
        <translation>请输入场所名称：一个不含“/”、“+”或“#”的词。</translation>
    </message>
    <message>
        <source>Enter the user name of the front desk&apos;s account.</source>
        <translation>请输入前台账户的用户名。</translation>
    </message>
    <message>
        <source>The CA certificate %1 cannot be read.</source>
        <translation>无法读取 CA 证书 %1。</translation>
    </message>
    <message>
        <source>Cannot connect: %1</source>
        <translation>无法连接：%1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在连接 %1…</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>已断开连接。</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>CA 证书</translation>
    </message>
    <message>
        <source>Connected to %1 as %2.</source>
        <translation>已以 %2 身份连接到 %1。</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>未连接：%1</translation>
    </message>
    <message>
        <source>There is no parameter named &quot;%1&quot;; names look like music.EQ3.gain.</source>
        <translation>没有名为“%1”的参数；名称形如 music.EQ3.gain。</translation>
    </message>
    <message>
        <source>Enter the value to set %1 to.</source>
        <translation>请输入 %1 要设置的值。</translation>
    </message>
    <message>
        <source>Select the rooms first.</source>
        <translation>请先选择房间。</translation>
    </message>
    <message>
        <source>Push preset file</source>
        <translation>推送预设文件</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a preset file: %2</source>
        <translation>%1 不是预设文件：%2</translation>
    </message>
    <message>
        <source>Connect to the broker first.</source>
        <translation>请先连接消息服务器。</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>场所</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>证书 (*.pem *.crt);;所有文件 (*)</translation>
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
        <translation>警告：退出 Halvo 程序之前，要保存当前预设或处理器设置吗？</translation>
    </message>
    <message>
        <source>Data transmission will discontinue. Click OK/ENTER to close the software.</source>
        <translation>数据传输将中断。单击&quot;确定&quot;或按 ENTER 关闭软件。</translation>
    </message>
    <message>
        <source>About Halvo</source>
        <translation>关于 Halvo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Preset Open…</source>
        <translation>打开预设…</translation>
    </message>
    <message>
        <source>Preset Save …</source>
        <translation>保存预设…</translation>
    </message>
    <message>
        <source>Import filters…</source>
        <translation>导入滤波器…</translation>
    </message>
    <message>
        <source>Export filters…</source>
        <translation>导出滤波器…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Device Setting…</source>
        <translation>处理器设置…</translation>
    </message>
    <message>
        <source>Set Installer Password…</source>
        <translation>设置安装人员密码…</translation>
    </message>
    <message>
        <source>Connection log…</source>
        <translation>连接日志…</translation>
    </message>
    <message>
        <source>Measure…</source>
        <translation>测量…</translation>
    </message>
    <message>
        <source>online mode</source>
        <translation>在线模式</translation>
    </message>
    <message>
        <source>offline mode</source>
        <translation>离线模式</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Venue…</source>
        <translation>场所…</translation>
    </message>
    <message>
        <source>Orvane Entertainment - online</source>
        <translation>Orvane Entertainment - 在线</translation>
    </message>
    <message>
        <source>Orvane Entertainment - offline</source>
        <translation>Orvane Entertainment - 离线</translation>
    </message>
    <message>
        <source>Orvane Entertainment - offline mode</source>
        <translation>Orvane Entertainment - 离线模式</translation>
    </message>
</context>
<context>
    <name>halvo::frmExitSave</name>
    <message>
        <source>Save the current setting to preset.</source>
        <translation>把当前设置保存到预设。</translation>
    </message>
    <message>
        <source>Save the current setting to preset file.</source>
        <translation>把当前设置保存到预设文件。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preset Name:</source>
        <translation>预设名称：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Please enter file name.</source>
        <translation>请输入文件名。</translation>
    </message>
    <message>
        <source>Please enter file name only!</source>
        <translation>请只输入文件名！</translation>
    </message>
    <message>
        <source>The file already exists. Do you want to replace?</source>
        <translation>文件已存在。要替换吗？</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Unable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Front Panel Buttons Auto-lock Setting:</source>
        <translation>前面板按键自动锁定设置：</translation>
    </message>
    <message>
        <source>System authority Management:</source>
        <translation>系统权限管理：</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>更改密码：</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>旧密码：</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Authority Management:</source>
        <translation>权限管理：</translation>
    </message>
    <message>
        <source>Front Panel Buttons Auto-lock:</source>
        <translation>前面板按键自动锁定：</translation>
    </message>
    <message>
        <source>Device Installer Password Setting</source>
        <translation>处理器安装人员密码设置</translation>
    </message>
</context>
</TS>
