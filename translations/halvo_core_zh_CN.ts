<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DeviceLock</name>
    <message>
        <source>The processor is held by halvo-agent, which is starting.</source>
        <translation>处理器被正在启动的 halvo-agent 占用。</translation>
    </message>
    <message>
        <source>The processor is held by halvo-agent (process %1). Stop it with: %2</source>
        <translation>处理器被 halvo-agent（进程%1）占用。停止它的命令：%2</translation>
    </message>
</context>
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
    <message>
        <source>held by halvo-agent</source>
        <translation>被 halvo-agent 占用</translation>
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
    <message>
        <source>store takes a user preset 3..9 (P01..P07).</source>
        <translation>store 需要用户预设 3..9（P01..P07）。</translation>
    </message>
    <message>
        <source>the processor chooses the scene itself (automatic scene control is on; set common.auto-scene 0 first).</source>
        <translation>处理器正在自动选择场景（自动场景控制已打开；请先设置 common.auto-scene 0）。</translation>
    </message>
    <message>
        <source>scene is sing or disco.</source>
        <translation>scene 的取值为 sing 或 disco。</translation>
    </message>
    <message>
        <source>recall takes a memory mode 0..9 (POP, PRO, STE, P01..P07).</source>
        <translation>recall 需要记忆模式 0..9（POP、PRO、STE、P01..P07）。</translation>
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
    <message>
        <source>--cafile goes with an mqtts:// broker.</source>
        <translation>--cafile 只用于 mqtts:// 消息服务器。</translation>
    </message>
    <message>
        <source>the processor of room %1 is %2 (since %3).</source>
        <translation>房间 %1 的处理器状态为 %2（自 %3 起）。</translation>
    </message>
    <message>
        <source>the preset file room %1 sent cannot be read: %2</source>
        <translation>无法读取房间 %1 发来的预设文件：%2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>%1 has no name; the bus carries named parameters only.</source>
        <translation>%1 没有名称；总线只传送有名称的参数。</translation>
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
        <translation>所有命令的选项：
  --device-socket PATH  通过报告套接字 PATH 与处理器（或 halvo-sim）通信；
                        多个路径用 &apos;:&apos; 分隔，按顺序查找
                        （默认：HALVO_DEVICE_SOCKET，否则为 USB 上的处理器）
  --demo                使用内置的虚拟处理器
  --timeout SECONDS     等待处理器出现、应答并完成读取的时间
                        （默认 10）；在处理器出现之前启动的命令会等待它
                        （超时未出现则退出码为 3；已应答但未及时读取完
                        则退出码为 4，读取在此中断）
  --trace FILE          将连接日志实时写入 FILE（密码数字从不写入；
                        无法写入的 FILE 退出码为 2）
  -h, --help            显示程序或某个命令的帮助
  --version             显示版本

退出状态：
  0  完成
  1  处理器拒绝（会打印其拒绝信息），或检查未通过
  2  用法错误或输入错误
  3  未找到处理器，或无权访问
  4  连接中途断开
</translation>
    </message>
    <message>
        <source>Whether the processor is found (and if not, why: none, or no access rights, with the
fix), its identification, variant (full or reduced), current scene and memory mode.
  --json                one JSON object on stdout
</source>
        <translation>是否找到处理器（若未找到则说明原因：没有处理器，或没有访问权限及解决办法），
以及它的标识、型号（完整或简化）、当前场景和记忆模式。
  --json                在标准输出上输出一个 JSON 对象
</translation>
    </message>
    <message>
        <source>Read every setting of the processor, as the editor does after connecting, and save
them as a preset file (written atomically: an interrupted save leaves FILE intact).
A FILE whose folder does not exist or may not be written exits 2 at once.
</source>
        <translation>像编辑器连接后那样读取处理器的全部设置，并保存为预设文件（原子写入：
中断的保存不会损坏 FILE）。
FILE 所在文件夹不存在或不可写入时立即以 2 退出。
</translation>
    </message>
    <message>
        <source>Open a preset file into the processor&apos;s current memory mode as the editor&apos;s
&quot;Preset Open...&quot; does: the file is checked (a wrong size is refused), written, and the
processor read back. The read-back is compared with the file; the addresses that
differ are listed and the exit status is 1, as when the processor refuses blocks. An
interrupted push says how far it got and exits 4; pushing again repairs the processor.
</source>
        <translation>像编辑器的“Preset Open...”那样把预设文件打开到处理器当前的记忆模式：先检查文件
（大小不对会被拒绝），再写入，然后回读处理器。回读结果与文件比较；列出不同的地址，
退出状态为 1，与处理器拒绝数据块时相同。中断的推送会说明进行到哪里并以 4 退出；
再次推送即可修复处理器。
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
        <translation>以编辑器显示的单位打印参数值（Hz、dB、Q、ms、%、ratio、steps；下拉列表则为其项目）。
NAME 与 &apos;list&apos; 打印的相同，例如 music.EQ3.gain 或 main.left-volume；
ADDRESS 是一个数字（1028、0x404），频段加 .freq、.gain 或 .q（2.gain）；
没有页面数据块包含的地址不是参数，立即以 2 退出。
  --slot S              场景位置：0 SING，1 DISCO（默认：处理器的场景）
  --raw                 改为打印记录的各个字段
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
        <translation>像在编辑器中编辑那样设置参数：按其单位给出的值会被换算并限制在范围内，写入设置
并发送给处理器。打印设置后的值。
下拉列表或选项组按名称取其项目，或按从 0 开始的位置。
在查找处理器之前先检查值（输入错误立即以 2 退出）。
处理器拒绝的写入会打印其拒绝信息并以 1 退出。
common.authority 和 common.front-panel-lock 需要相应类别的安装人员密码，
它在终端上无回显地询问（在连接之前），或从描述符 N 读取；从不取自命令行。
处理器自动选择场景时，common.scene 与 &apos;scene&apos; 一样会被拒绝；它取值 sing 或 disco。
  --slot S              场景位置：0 SING，1 DISCO（默认：处理器的场景）
  --password-fd N       从文件描述符 N 的第一行读取密码，该描述符必须已打开
                        （终端则关闭回显询问）
</translation>
    </message>
    <message>
        <source>The names, addresses, units and ranges that get and set accept; PAGE is one of music,
mic1, mic2, effect, main, aux, centre, sub, rec-left, rec-right, common.
  --json                one JSON array on stdout: name, address, unit, range,
                        perScene (true when SING and DISCO each hold their own
                        value), password, and choices for a drop-down
</source>
        <translation>get 和 set 接受的名称、地址、单位和范围；PAGE 为 music、
mic1、mic2、effect、main、aux、centre、sub、rec-left、rec-right、common 之一。
  --json                在标准输出上输出一个 JSON 数组：name、address、unit、range、
                        perScene（SING 和 DISCO 各有自己的值时为 true）、
                        password，以及下拉列表的 choices
</translation>
    </message>
    <message>
        <source>Recall memory mode N: 0 POP, 1 PRO, 2 STE, 3..9 the user presets P01..P07 (the names
are accepted too). status and the connection log number the modes so; a processor
in its eleventh mode, which only it selects, shows as mode 10.
</source>
        <translation>调用记忆模式 N：0 POP，1 PRO，2 STE，3..9 为用户预设 P01..P07（也接受名称）。
status 和连接日志也这样为模式编号；处理器处于只有它自己能选择的第十一个模式时，
显示为模式 10。
</translation>
    </message>
    <message>
        <source>Store the settings in use into user preset N (3..9, or P01..P07). Refused, with exit
status 1, while the processor&apos;s system authority forbids saving presets (enable it
with &apos;set common.authority 1&apos; and the authority password).
</source>
        <translation>把正在使用的设置存入用户预设 N（3..9，或 P01..P07）。处理器的系统权限禁止保存预设时
会被拒绝，退出状态为 1（用 &apos;set common.authority 1&apos; 和权限密码启用）。
</translation>
    </message>
    <message>
        <source>Switch the processor&apos;s scene. Refused while the processor chooses the scene itself
(common.auto-scene is 1).
</source>
        <translation>切换处理器的场景。处理器自动选择场景时（common.auto-scene 为 1）会被拒绝。
</translation>
    </message>
    <message>
        <source>Print one line per event until interrupted (Ctrl+C or SIGTERM end it cleanly): found,
online with the identification, offline, time-outs, access denied.
  --poll SECONDS        also read the memory mode at this interval and print changes
  --json                JSON lines
</source>
        <translation>每个事件打印一行，直到被中断（Ctrl+C 或 SIGTERM 可正常结束）：找到、在线及标识、
离线、超时、无权访问。
  --poll SECONDS        另外按此间隔读取记忆模式并打印变化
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
在终端或脚本中控制 Halvo 处理器，无需显示器。
结果输出到标准输出，消息输出到标准错误。

命令：
</translation>
    </message>
    <message>
        <source>
&apos;halvo-ctl COMMAND --help&apos; describes a command.

</source>
        <translation>
&apos;halvo-ctl COMMAND --help&apos; 说明某个命令。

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
通过场所的 MQTT 消息服务器和房间的 halvo-agent（而不是 USB）访问房间处理器的选项
（get、set、scene、recall、store、pull、push、status；list 不需要处理器；
monitor、--slot 和 --raw 只能用于 USB）：
  --bus URL             消息服务器，mqtt://HOST[:PORT]，TLS 则为 mqtts://HOST[:PORT]
                        （默认端口 1883 和 8883）
  --room NAME           房间，即其代理程序使用的名称
  --venue NAME          场所（默认：default）
  --user NAME           消息服务器账户
  --password-file FILE  账户密码，取 FILE 的第一行（从不写在命令行上）
  --cafile FILE         签发消息服务器证书的 CA 证书（mqtts://；默认：系统的 CA 库）
  --timeout SECONDS     等待房间应答的时间（默认 10；pull 和 push 至少等待 120）
各命令的输出和结束状态与 USB 相同；处理器的安装人员密码与 USB 一样在终端询问
或从 --password-fd 读取，并随请求一起传送。此外：
  3  无法连接消息服务器，或房间的处理器不在
  4  房间未及时应答（该请求可能已被执行）
  5  消息服务器拒绝登录，或其 TLS 证书不受信任
  6  房间离线（其代理程序未运行），或从未在消息服务器上出现过
</translation>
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
<context>
    <name>halvo::bus::VenueClient</name>
    <message>
        <source>the broker is mqtt://HOST[:PORT], or mqtts://HOST[:PORT] for TLS (a user and a password are given apart)</source>
        <translation>消息服务器写作 mqtt://HOST[:PORT]，TLS 则写作 mqtts://HOST[:PORT]（用户名和密码另行给出）</translation>
    </message>
    <message>
        <source>the venue needs a name without &apos;/&apos;, &apos;+&apos; or &apos;#&apos;.</source>
        <translation>场所名称不能含有 &apos;/&apos;、&apos;+&apos; 或 &apos;#&apos;。</translation>
    </message>
    <message>
        <source>no broker given.</source>
        <translation>未给出消息服务器。</translation>
    </message>
    <message>
        <source>the TLS connection to the broker %1 failed: %2.</source>
        <translation>与消息服务器 %1 的 TLS 连接失败：%2。</translation>
    </message>
    <message>
        <source>the broker %1 cannot be reached: %2.</source>
        <translation>无法连接消息服务器 %1：%2。</translation>
    </message>
    <message>
        <source>the connection to the broker was closed.</source>
        <translation>与消息服务器的连接已关闭。</translation>
    </message>
    <message>
        <source>the broker %1 refused the login: a wrong user name or password, or an account that may not connect.</source>
        <translation>消息服务器 %1 拒绝登录：用户名或密码错误，或该账户不允许连接。</translation>
    </message>
    <message>
        <source>the broker %1 refused the connection (reason %2).</source>
        <translation>消息服务器 %1 拒绝连接（原因 %2）。</translation>
    </message>
    <message>
        <source>the connection to the broker %1 was lost; trying again.</source>
        <translation>与消息服务器 %1 的连接已断开，正在重试。</translation>
    </message>
    <message>
        <source>the connection to the broker was lost before room %1 answered; the request may have been carried out.</source>
        <translation>房间 %1 应答之前与消息服务器的连接已断开；该请求可能已被执行。</translation>
    </message>
    <message>
        <source>the broker %1 did not answer within %2 s.</source>
        <translation>消息服务器 %1 在 %2 s 内没有应答。</translation>
    </message>
    <message>
        <source>room %1 gave no answer within %2 s.</source>
        <translation>房间 %1 在 %2 s 内没有应答。</translation>
    </message>
    <message>
        <source>a room&apos;s name has no &apos;/&apos;, &apos;+&apos; or &apos;#&apos;.</source>
        <translation>房间名称不能含有 &apos;/&apos;、&apos;+&apos; 或 &apos;#&apos;。</translation>
    </message>
    <message>
        <source>room %1 of venue %2 has never been seen on the broker.</source>
        <translation>消息服务器上从未出现过场所 %2 的房间 %1。</translation>
    </message>
    <message>
        <source>room %1 is offline (since %2).</source>
        <translation>房间 %1 离线（自 %2 起）。</translation>
    </message>
    <message>
        <source>the client is not started.</source>
        <translation>客户端尚未启动。</translation>
    </message>
    <message>
        <source>the processor of room %1 is %2.</source>
        <translation>房间 %1 的处理器状态为 %2。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>the request could not be sent to the broker.</source>
        <translation>请求无法发送到消息服务器。</translation>
    </message>
    <message>
        <source>connected to the broker %1.</source>
        <translation>已连接消息服务器 %1。</translation>
    </message>
    <message>
        <source>room %1 has published no value of %2.</source>
        <translation>房间 %1 没有发布 %2 的值。</translation>
    </message>
    <message>
        <source>the answer of room %1 cannot be read.</source>
        <translation>无法读取房间 %1 的应答。</translation>
    </message>
    <message>
        <source>%1 has no name; the bus carries named parameters only.</source>
        <translation>%1 没有名称；总线只传送有名称的参数。</translation>
    </message>
    <message>
        <source>the password file %1 cannot be read: %2.</source>
        <translation>无法读取密码文件 %1：%2。</translation>
    </message>
    <message>
        <source>the password file %1 is empty.</source>
        <translation>密码文件 %1 是空的。</translation>
    </message>
</context>
</TS>
