<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EqualiserFit</name>
    <message>
        <source>The scene slot must be 0 (SING) or 1 (DISCO).</source>
        <translation>场景位置必须是 0（SING）或 1（DISCO）。</translation>
    </message>
    <message>
        <source>There is no such page.</source>
        <translation>没有这个页面。</translation>
    </message>
    <message>
        <source>The fit range must lie within %1-%2 Hz and span more than half an octave.</source>
        <translation>拟合范围必须在 %1-%2 Hz 之内，且跨度超过半个倍频程。</translation>
    </message>
    <message>
        <source>The maximum boost must lie between 0 and 12 dB.</source>
        <translation>最大提升必须在 0 到 12 dB 之间。</translation>
    </message>
    <message>
        <source>The measurement does not cover the fit range %1-%2 Hz.</source>
        <translation>测量结果未覆盖拟合范围 %1-%2 Hz。</translation>
    </message>
    <message>
        <source>The processor switches the scenes by itself (automatic scene control), so the equaliser of this page is locked. Switch the automatic control off to fit it.</source>
        <translation>处理器正在自动切换场景（自动场景控制），因此此页面的均衡已锁定。请先关闭自动控制再进行拟合。</translation>
    </message>
    <message>
        <source>This page has no equaliser bands to fit.</source>
        <translation>此页面没有可拟合的均衡频段。</translation>
    </message>
    <message>
        <source>The band count must lie between 1 and %1, the bands this page offers.</source>
        <translation>频段数必须在 1 到 %1 之间（此页面提供的频段数）。</translation>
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
        <translation>处理器正在自动切换场景（自动场景控制），因此此页面的均衡已锁定。请先关闭自动控制再导入滤波器。</translation>
    </message>
    <message>
        <source>%1 with a Q gives the corner frequency: %2 Hz is the centre %3 Hz</source>
        <translation>带 Q 值的 %1 给出的是转折频率：%2 Hz 对应中心频率 %3 Hz</translation>
    </message>
    <message>
        <source>%1 with a slope gives the corner frequency: %2 Hz is the centre %3 Hz</source>
        <translation>带斜率的 %1 给出的是转折频率：%2 Hz 对应中心频率 %3 Hz</translation>
    </message>
    <message>
        <source>empty filter slot</source>
        <translation>空的滤波器位置</translation>
    </message>
    <message>
        <source>the processor has no %1 filter; not part of the curve comparison</source>
        <translation>处理器没有 %1 滤波器；不参与曲线比较</translation>
    </message>
    <message>
        <source>The file holds no filter that this page can take: %1 filter line(s) read, none of them a band, shelf, high-pass or low-pass filter that is switched on or fits.</source>
        <translation>文件中没有此页面可以采用的滤波器：读取了 %1 行滤波器，其中没有已打开或适用的频段、搁架、高通或低通滤波器。</translation>
    </message>
    <message>
        <source>Preamp %1 dB (line %2) is not applied: set the page&apos;s level yourself.</source>
        <translation>前级增益 %1 dB（第 %2 行）未应用：请自行设置该页面的电平。</translation>
    </message>
    <message>
        <source>switched off, and no band is left for it</source>
        <translation>已关闭，且没有剩余频段可用</translation>
    </message>
    <message>
        <source>%1 is not used by the file: set to 0 dB and switched on, keeping frequency, Q and shape.</source>
        <translation>%1 未被文件使用：设为 0 dB 并打开，保留频率、Q 值和形状。</translation>
    </message>
    <message>
        <source>%1 are not used by the file: set to 0 dB and switched on, keeping frequency, Q and shape.</source>
        <translation>%1 未被文件使用：设为 0 dB 并打开，保留频率、Q 值和形状。</translation>
    </message>
    <message>
        <source>%1 is hidden from the operator and stays as it is.</source>
        <translation>%1 对操作员隐藏，保持不变。</translation>
    </message>
    <message>
        <source>%1 are hidden from the operator and stay as they are.</source>
        <translation>%1 对操作员隐藏，保持不变。</translation>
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
        <translation>文件中已关闭：该频段关闭</translation>
    </message>
    <message>
        <source>Q %1 outside %2-%3: clamped</source>
        <translation>Q 值 %1 超出 %2-%3：已限制</translation>
    </message>
    <message>
        <source>slope %1 dB/oct taken as S %2</source>
        <translation>斜率 %1 dB/oct 按 S %2 处理</translation>
    </message>
    <message>
        <source>no Q or slope given: S 1.00 (12 dB/oct) assumed</source>
        <translation>未给出 Q 值或斜率：按 S 1.00（12 dB/oct）处理</translation>
    </message>
    <message>
        <source>shelf slope beyond the slope table (S %1-%2): clamped</source>
        <translation>搁架斜率超出斜率表（S %1-%2）：已限制</translation>
    </message>
    <message>
        <source>taken together with line %1</source>
        <translation>与第 %1 行合并处理</translation>
    </message>
    <message>
        <source>this page has no %1</source>
        <translation>此页面没有%1</translation>
    </message>
    <message>
        <source>the page&apos;s %1 is hidden from the operator</source>
        <translation>此页面的%1对操作员隐藏</translation>
    </message>
    <message>
        <source>the page&apos;s only %1 is taken by line %2</source>
        <translation>此页面唯一的%1已被第 %2 行占用</translation>
    </message>
    <message>
        <source>The page&apos;s %1 is not in the file and stays off.</source>
        <translation>文件中没有此页面的%1，它保持关闭。</translation>
    </message>
    <message>
        <source>The page&apos;s %1 is not in the file and stays at %2 Hz.</source>
        <translation>文件中没有此页面的%1，它保持在 %2 Hz。</translation>
    </message>
    <message>
        <source>switched off in the file, and the page&apos;s %1 cannot be switched off</source>
        <translation>文件中已关闭，但此页面的%1无法关闭</translation>
    </message>
    <message>
        <source>the page&apos;s %1 is always %2</source>
        <translation>此页面的%1固定为 %2</translation>
    </message>
    <message>
        <source>switched off in the file: the %1 is off</source>
        <translation>文件中已关闭：%1关闭</translation>
    </message>
    <message>
        <source>The scene slot must be 0 (SING) or 1 (DISCO).</source>
        <translation>场景位置必须是 0（SING）或 1（DISCO）。</translation>
    </message>
</context>
<context>
    <name>FilterReport</name>
    <message>
        <source>music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>microphones 1/2</source>
        <translation>话筒 1/2</translation>
    </message>
    <message>
        <source>microphones 3/4</source>
        <translation>话筒 3/4</translation>
    </message>
    <message>
        <source>effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>main output</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>aux output</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <source>centre output</source>
        <translation>中置输出</translation>
    </message>
    <message>
        <source>subwoofer</source>
        <translation>超低音</translation>
    </message>
    <message>
        <source>recording L</source>
        <translation>录音左</translation>
    </message>
    <message>
        <source>recording R</source>
        <translation>录音右</translation>
    </message>
    <message>
        <source>device-wide</source>
        <translation>整机</translation>
    </message>
    <message>
        <source>echo equaliser</source>
        <translation>回声均衡</translation>
    </message>
    <message>
        <source>reverb equaliser</source>
        <translation>混响均衡</translation>
    </message>
    <message>
        <source>effect equaliser</source>
        <translation>效果均衡</translation>
    </message>
    <message>
        <source>(with the line above)</source>
        <translation>（与上一行合并）</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>not imported</source>
        <translation>未导入</translation>
    </message>
    <message>
        <source>dropped</source>
        <translation>已丢弃</translation>
    </message>
    <message>
        <source>page %1, %2</source>
        <translation>页面 %1，%2</translation>
    </message>
    <message>
        <source>page %1 (%2, %3), %4</source>
        <translation>页面 %1（%2，%3），%4</translation>
    </message>
    <message>
        <source>page %1 (%2), %3</source>
        <translation>页面 %1（%2），%3</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>滤波器</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>要求值</translation>
    </message>
    <message>
        <source>Realised</source>
        <translation>实现值</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Diff dB</source>
        <translation>差值 dB</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Line %1 skipped (%2): %3</source>
        <translation>跳过第 %1 行（%2）：%3</translation>
    </message>
    <message>
        <source>Import %1 filter(s) into the %2 bands of %3. Largest difference between the requested and the realised curve (20 Hz-20 kHz): %4 dB at %5 Hz.</source>
        <translation>将 %1 个滤波器导入%3 的 %2 个频段。要求曲线与实现曲线之间的最大差值（20 Hz-20 kHz）：%4 dB，位于 %5 Hz。</translation>
    </message>
</context>
<context>
    <name>FilterText</name>
    <message>
        <source>The file is larger than 1 MB (%1 bytes); a filter file holds a few kilobytes of text.</source>
        <translation>文件大于 1 MB（%1 字节）；滤波器文件只有几 KB 的文本。</translation>
    </message>
    <message>
        <source>The file is not a text file: it holds binary data.</source>
        <translation>该文件不是文本文件：其中含有二进制数据。</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>header or unknown line</source>
        <translation>标题或未知行</translation>
    </message>
    <message>
        <source>preamp value cannot be read</source>
        <translation>无法读取前级增益值</translation>
    </message>
    <message>
        <source>channel selection: the filters below are taken</source>
        <translation>通道选择：采用下面的滤波器</translation>
    </message>
    <message>
        <source>channel selection: the filters below are for channel %1</source>
        <translation>通道选择：下面的滤波器用于通道 %1</translation>
    </message>
    <message>
        <source>for channel %1, not imported (choose channel %1 to take it)</source>
        <translation>用于通道 %1，未导入（选择通道 %1 即可采用）</translation>
    </message>
    <message>
        <source>Line %1: more than %2 filter lines; no page has room for that many (15 bands and 2 crossovers at most).</source>
        <translation>第 %1 行：滤波器超过 %2 行；没有页面能容纳这么多（最多 15 个频段和 2 个分频）。</translation>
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
        <translation> …（%1 字节）</translation>
    </message>
    <message>
        <source>mode byte %1</source>
        <translation>模式字节 %1</translation>
    </message>
    <message>
        <source>memory mode %1 (%2)</source>
        <translation>记忆模式 %1（%2）</translation>
    </message>
    <message>
        <source>memory mode %1</source>
        <translation>记忆模式 %1</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>change</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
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
        <translation>被拒绝</translation>
    </message>
    <message>
        <source>searching</source>
        <translation>正在查找</translation>
    </message>
    <message>
        <source>online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>offline mode</source>
        <translation>离线模式</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>无权访问</translation>
    </message>
    <message>
        <source>address %1</source>
        <translation>地址 %1</translation>
    </message>
    <message>
        <source>%1 Hz, %2, Q %3</source>
        <translation>%1 Hz，%2，Q %3</translation>
    </message>
    <message>
        <source>, type %1</source>
        <translation>，类型 %1</translation>
    </message>
    <message>
        <source>, off</source>
        <translation>，关闭</translation>
    </message>
    <message>
        <source> %1 bands, gain %2</source>
        <translation> %1 个频段，增益 %2</translation>
    </message>
    <message>
        <source>, %1 off</source>
        <translation>，%1 个关闭</translation>
    </message>
    <message>
        <source> 1 value</source>
        <translation> 1 个数值</translation>
    </message>
    <message>
        <source> %1 values</source>
        <translation> %1 个数值</translation>
    </message>
    <message>
        <source>, %1 bytes</source>
        <translation>，%1 字节</translation>
    </message>
    <message>
        <source> (the page needs %1)</source>
        <translation>（该页面需要 %1）</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>页面 %1</translation>
    </message>
    <message>
        <source> into %1, %2</source>
        <translation> 写入 %1，%2</translation>
    </message>
    <message>
        <source> into %1</source>
        <translation> 写入%1</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>写入%1</translation>
    </message>
    <message>
        <source>kind %1, %2</source>
        <translation>类别 %1，%2</translation>
    </message>
    <message>
        <source> (attempt %1)</source>
        <translation>（第 %1 次尝试）</translation>
    </message>
    <message>
        <source>device in %1</source>
        <translation>处理器处于%1</translation>
    </message>
    <message>
        <source>%1 items, %2 hidden</source>
        <translation>%1 个项目，%2 个隐藏</translation>
    </message>
    <message>
        <source>, %1 ms</source>
        <translation>，%1 ms</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <source>no request waited for it: </source>
        <translation>没有等待它的请求：</translation>
    </message>
    <message>
        <source> (reduced model)</source>
        <translation>（简化型号）</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>no reply to %1</source>
        <translation>%1 无应答</translation>
    </message>
    <message>
        <source>wait ended</source>
        <translation>等待结束</translation>
    </message>
    <message>
        <source>%1: the link went offline or the program closes</source>
        <translation>%1：连接已离线或程序正在关闭</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1: no reply to any attempt</source>
        <translation>%1：所有尝试均无应答</translation>
    </message>
    <message>
        <source>bad checksum</source>
        <translation>校验和错误</translation>
    </message>
    <message>
        <source>bad length</source>
        <translation>长度错误</translation>
    </message>
    <message>
        <source>dropped</source>
        <translation>已丢弃</translation>
    </message>
    <message>
        <source>sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>link</source>
        <translation>连接状态</translation>
    </message>
</context>
<context>
    <name>ParameterCatalogue</name>
    <message>
        <source>no parameter named &apos;%1&apos; (halvo-ctl list shows the names)</source>
        <translation>没有名为“%1”的参数（halvo-ctl list 会列出名称）</translation>
    </message>
    <message>
        <source>no parameter at address %1 (no page block holds it; halvo-ctl list shows the addresses)</source>
        <translation>地址 %1 没有参数（没有页面数据块包含它；halvo-ctl list 会列出地址）</translation>
    </message>
    <message>
        <source>address %1 is an equaliser band: name a field, e.g. %1.gain</source>
        <translation>地址 %1 是一个均衡频段：请指明字段，例如 %1.gain</translation>
    </message>
    <message>
        <source>address %1 holds a single value, not a band</source>
        <translation>地址 %1 是单个数值，不是频段</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <translation>%1 不是以 %2 为单位的数字</translation>
    </message>
    <message>
        <source>%1 is none of: %2</source>
        <translation>%1 不在可选项中：%2</translation>
    </message>
    <message>
        <source>%1: this parameter has no OFF position</source>
        <translation>%1：此参数没有 OFF 位置</translation>
    </message>
    <message>
        <source>no parameter at address %1</source>
        <translation>地址 %1 没有参数</translation>
    </message>
</context>
<context>
    <name>ProcessorSession</name>
    <message>
        <source> [answered No]</source>
        <translation> [已回答“否”]</translation>
    </message>
    <message>
        <source> [cancelled]</source>
        <translation> [已取消]</translation>
    </message>
    <message>
        <source>%1 is hidden from the operator on this processor.</source>
        <translation>%1 在此处理器上对操作员隐藏。</translation>
    </message>
    <message>
        <source>%1 belongs to a scene, and the processor chooses the scene itself (set common.auto-scene 0 first).</source>
        <translation>%1 属于某个场景，而处理器正在自动选择场景（请先设置 common.auto-scene 0）。</translation>
    </message>
    <message>
        <source>the processor refused the write of %1 (address %2); it keeps what it held.</source>
        <translation>处理器拒绝写入 %1（地址 %2），保留原有设置。</translation>
    </message>
    <message>
        <source>the processor refused the switch to %1; it keeps what it held.</source>
        <translation>处理器拒绝切换到 %1，保留原有设置。</translation>
    </message>
    <message>
        <source>%1 after %2 of %3 blocks were written into memory mode %4 (%5); it holds a partly written image until the file is pushed again.</source>
        <translation>%1，此时 %3 个数据块中已有 %2 个写入记忆模式 %4（%5）；在重新推送文件之前，它保存的是部分写入的设置。</translation>
    </message>
    <message>
        <source>the link was lost</source>
        <translation>连接已断开</translation>
    </message>
    <message>
        <source>an internal fault stopped the write (a block could not be sent)</source>
        <translation>内部故障中止了写入（有数据块无法发送）</translation>
    </message>
    <message>
        <source>all %1 blocks were written; the read-back %2.</source>
        <translation>全部 %1 个数据块已写入；回读%2。</translation>
    </message>
    <message>
        <source>was cut off by a lost link</source>
        <translation>因连接断开而中断</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>the processor refused %1 of %2 blocks of %3 (memory mode %4); it keeps what it held.</source>
        <translation>处理器拒绝了 %3 的 %2 个数据块中的 %1 个（记忆模式 %4），保留原有设置。</translation>
    </message>
    <message>
        <source>%1 written into memory mode %2 (%3); the read-back matches.</source>
        <translation>%1 已写入记忆模式 %2（%3）；回读一致。</translation>
    </message>
    <message>
        <source>the read-back differs from %1 at %2 records.</source>
        <translation>回读与 %1 有 %2 条记录不同。</translation>
    </message>
</context>
<context>
    <name>halvo-ctl</name>
    <message>
        <source>No processor found.</source>
        <translation>未找到处理器。</translation>
    </message>
    <message>
        <source>the processor&apos;s settings could not be read.</source>
        <translation>无法读取处理器的设置。</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>the folder %1 may not be written</source>
        <translation>文件夹 %1 不可写入</translation>
    </message>
    <message>
        <source>the processor answered, but its settings were not read within %1 s.</source>
        <translation>处理器已应答，但未能在 %1 秒内读取其设置。</translation>
    </message>
    <message>
        <source>No processor found (none answered within %1 s).</source>
        <translation>未找到处理器（%1 秒内无应答）。</translation>
    </message>
    <message>
        <source>no password given.</source>
        <translation>未提供密码。</translation>
    </message>
    <message>
        <source>no page &apos;%1&apos;; pages: music, mic1, mic2, effect, main, aux, centre, sub, rec-left, rec-right, common.</source>
        <translation>没有页面“%1”；页面有：music、mic1、mic2、effect、main、aux、centre、sub、rec-left、rec-right、common。</translation>
    </message>
    <message>
        <source>  (installer password)</source>
        <translation>  （安装人员密码）</translation>
    </message>
    <message>
        <source>  (default %1, outside the range)</source>
        <translation>  （默认值 %1，超出范围）</translation>
    </message>
    <message>
        <source> (listed on stdout).</source>
        <translation>（已列在标准输出上）。</translation>
    </message>
</context>
<context>
    <name>halvo::QtAudioPath</name>
    <message>
        <source>No sound output or input is available.</source>
        <translation>没有可用的声音输出或输入设备。</translation>
    </message>
    <message>
        <source>The sound devices take neither 48 kHz nor 44.1 kHz.</source>
        <translation>声音设备既不支持 48 kHz 也不支持 44.1 kHz。</translation>
    </message>
    <message>
        <source>The input delivers no sound: check the input device.</source>
        <translation>输入没有声音：请检查输入设备。</translation>
    </message>
    <message>
        <source>The input device cannot be opened.</source>
        <translation>无法打开输入设备。</translation>
    </message>
    <message>
        <source>The output device cannot be opened.</source>
        <translation>无法打开输出设备。</translation>
    </message>
    <message>
        <source>The measurement was stopped.</source>
        <translation>测量已停止。</translation>
    </message>
</context>
</TS>
