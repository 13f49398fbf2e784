<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DeviceFinding</name>
    <message>
        <source>its report descriptor cannot be read and it is not a vendor-defined interface</source>
        <translation>无法读取其报告描述符，且它不是厂商自定义接口</translation>
    </message>
    <message>
        <source>its report descriptor is malformed</source>
        <translation>其报告描述符格式错误</translation>
    </message>
    <message>
        <source>its report descriptor declares no report ids (the processor&apos;s reports are numbered 1 and 2)</source>
        <translation>其报告描述符未声明报告编号（处理器的报告编号为 1 和 2）</translation>
    </message>
    <message>
        <source>it declares no output report 1</source>
        <translation>它未声明输出报告 1</translation>
    </message>
    <message>
        <source>it declares no input report 2</source>
        <translation>它未声明输入报告 2</translation>
    </message>
    <message>
        <source>it is not a device node</source>
        <translation>它不是设备节点</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>无法打开它</translation>
    </message>
    <message>
        <source>The report socket belongs to user %1, group %2, with mode %3; connecting to it needs write permission on it. Its owner can grant it (chmod, chgrp, or this user in the group %2), or start the program as a user who may.</source>
        <translation>报告套接字属于用户 %1、用户组 %2，权限为 %3；连接它需要对它有写权限。其所有者可以授予该权限（chmod、chgrp，或将本用户加入用户组 %2），或者以有权限的用户身份启动程序。</translation>
    </message>
    <message>
        <source>its output report leaves no room for data</source>
        <translation>其输出报告没有容纳数据的空间</translation>
    </message>
    <message>
        <source>its output report is longer than 67 bytes</source>
        <translation>其输出报告超过 67 字节</translation>
    </message>
    <message>
        <source>Processor found at %1 (%2, interface %3); it can be used.</source>
        <translation>在 %1 找到处理器（%2，接口 %3）；可以使用。</translation>
    </message>
    <message>
        <source>Processor found at %1 (%2); it can be used.</source>
        <translation>在 %1 找到处理器（%2）；可以使用。</translation>
    </message>
    <message>
        <source> %1 interfaces carry its ids; the first usable one in enumeration order is used.</source>
        <translation>有 %1 个接口带有它的编号；使用枚举顺序中第一个可用的接口。</translation>
    </message>
    <message>
        <source>The processor&apos;s report socket %1 refuses this user (%2). %3</source>
        <translation>处理器的报告套接字 %1 拒绝了本用户（%2）。%3</translation>
    </message>
    <message>
        <source>The processor is connected (%1, %2), but this user has no access rights to it. %3</source>
        <translation>处理器已连接（%1，%2），但本用户没有访问它的权限。%3</translation>
    </message>
    <message>
        <source>A device with the processor&apos;s ids (%1) at %2 cannot be used: %3.</source>
        <translation>位于 %2、带有处理器编号（%1）的设备无法使用：%3。</translation>
    </message>
    <message>
        <source>No processor found (%1).</source>
        <translation>未找到处理器（%1）。</translation>
    </message>
    <message>
        <source>then unplug the processor and plug it in again.</source>
        <translation>然后拔下处理器再重新插上。</translation>
    </message>
    <message>
        <source>Install the udev rule %1 (see &quot;Connecting the processor&quot; in the README), %2</source>
        <translation>安装 udev 规则 %1（见 README 中的“Connecting the processor”一节），%2</translation>
    </message>
    <message>
        <source>The installed udev rule %1 grants access to the logged-in user once udev has read it: run %2, %3</source>
        <translation>已安装的 udev 规则 %1 在 udev 读取后会向已登录用户授予访问权限：请运行 %2，%3</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 into /etc/udev/rules.d/, run %2, %3</source>
        <translation>将 udev 规则 %1 复制到 /etc/udev/rules.d/，运行 %2，%3</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Connection for data transmission timed out. The device is disconnected. </source>
        <translation>数据传输连接超时。处理器已断开连接。</translation>
    </message>
</context>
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
    <message>
        <source>This page has no equaliser bands to import filters into.</source>
        <translation>此页面没有可导入滤波器的均衡频段。</translation>
    </message>
    <message>
        <source>The file has %1 equaliser filters, but this page has only %2 bands. Nothing was imported.</source>
        <translation>文件有 %1 个均衡滤波器，但此页面只有 %2 个频段。未导入任何内容。</translation>
    </message>
    <message>
        <source>The file has %1 equaliser filters, but this page has only %2 bands that are not hidden. Nothing was imported.</source>
        <translation>文件有 %1 个均衡滤波器，但此页面只有 %2 个未隐藏的频段。未导入任何内容。</translation>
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
        <translation>低搁架</translation>
    </message>
    <message>
        <source>high-shelf</source>
        <translation>高搁架</translation>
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
        <translation>一阶高通</translation>
    </message>
    <message>
        <source>first-order low-pass</source>
        <translation>一阶低通</translation>
    </message>
    <message>
        <source>band-pass</source>
        <translation>带通</translation>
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
    <message>
        <source>%1 has no value</source>
        <translation>%1 没有数值</translation>
    </message>
    <message>
        <source>%1: unknown unit &apos;%2&apos;</source>
        <translation>%1：未知单位“%2”</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; has no unit</source>
        <translation>%1“%2”没有单位</translation>
    </message>
    <message>
        <source>no filter type</source>
        <translation>没有滤波器类型</translation>
    </message>
    <message>
        <source>no filter type after ON</source>
        <translation>ON 之后没有滤波器类型</translation>
    </message>
    <message>
        <source>unknown filter type &apos;%1&apos;</source>
        <translation>未知的滤波器类型“%1”</translation>
    </message>
    <message>
        <source>BW must be above 0 octaves</source>
        <translation>BW 必须大于 0 倍频程</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>无法读取“%1”</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 给出了两次</translation>
    </message>
    <message>
        <source>Fc must be above 0 Hz</source>
        <translation>Fc 必须大于 0 Hz</translation>
    </message>
    <message>
        <source>Q must be above 0</source>
        <translation>Q 必须大于 0</translation>
    </message>
    <message>
        <source>the shelf slope must be above 0 dB per octave</source>
        <translation>搁架斜率必须大于每倍频程 0 dB</translation>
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
        <translation> dB/倍频程</translation>
    </message>
    <message>
        <source>BW %1 is a Q of %2, outside %3..%4</source>
        <translation>BW %1 相当于 Q 值 %2，超出 %3..%4</translation>
    </message>
    <message>
        <source>%1 filter without %2</source>
        <translation>%1滤波器缺少 %2</translation>
    </message>
    <message>
        <source>a shelf with both a slope and a Q</source>
        <translation>搁架滤波器同时给出了斜率和 Q 值</translation>
    </message>
</context>
<context>
    <name>FilterVerbs</name>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--channel must be L or R, not &apos;%1&apos;</source>
        <translation>--channel 必须是 L 或 R，而不是“%1”</translation>
    </message>
    <message>
        <source>--page P and --slot S are required</source>
        <translation>必须给出 --page P 和 --slot S</translation>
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
把 FILTERS.txt 中的均衡滤波器（房间测量程序和均衡配置使用的
“Filter N: ON PK Fc ... Hz Gain ... dB Q ...”文本）映射到预设中页面 P、场景槽 S
的频段和分频上，打印映射报告，并把预设写入 FILE；没有 --out 时写回 PRESET
（原子写入）。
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
        <translation>                 （SING 或 DISCO；共用的记录写入两者）
  --channel C    对含有“Channel:”段的文件：采用通道 L（默认）或 R 的滤波器，
                 以及用于所有通道的滤波器；其余的只报告，不导入
  --out FILE     把结果写到这里，PRESET 保持不变
遇到无法读取或含有任何均衡器都没有意义的数值的滤波器行、超过 1 MB 或不是文本的
文件、滤波器多于页面的频段、或没有页面能接受的滤波器时：给出消息，不写入任何
内容。报告先于预设写出：报告无法写出时，预设也不会更改。
退出状态：0 完成，2 参数、文件有误或被拒绝。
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
把预设中页面 P、场景槽 S 的均衡频段和分频打印为滤波器行
（“Filter N: ON PK Fc ... Hz Gain ... dB Q ...”；搁架为 LSC/HSC 加中心频率和 Q 值，
关闭的频段为 OFF，分频为 HP/LP 行，每节一行），供房间测量程序和均衡配置读取。
</translation>
    </message>
    <message>
        <source>Exit status 0 done, 2 bad arguments or file.
</source>
        <translation>退出状态：0 完成，2 参数或文件有误。
</translation>
    </message>
    <message>
        <source>%1: cannot read the file (%2)</source>
        <translation>%1：无法读取文件（%2）</translation>
    </message>
    <message>
        <source>%1: the file is larger than 1 MB (%2 bytes); a filter file holds a few kilobytes of text.</source>
        <translation>%1：文件大于 1 MB（%2 字节）；滤波器文件只有几 KB 的文本。</translation>
    </message>
    <message>
        <source>%1: cannot open the file</source>
        <translation>%1：无法打开文件</translation>
    </message>
    <message>
        <source>%1: cannot read the file</source>
        <translation>%1：无法读取文件</translation>
    </message>
    <message>
        <source>%1 (see halvo-preset %2 --help)</source>
        <translation>%1（参见 halvo-preset %2 --help）</translation>
    </message>
    <message>
        <source>needs PRESET and FILTERS.txt</source>
        <translation>需要 PRESET 和 FILTERS.txt</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was written.</source>
        <translation>%1：%2 未写入任何内容。</translation>
    </message>
    <message>
        <source>cannot write the report; the preset was not changed</source>
        <translation>无法写出报告；预设未被更改</translation>
    </message>
    <message>
        <source>needs one PRESET</source>
        <translation>需要一个 PRESET</translation>
    </message>
    <message>
        <source>%1 has no equaliser bands</source>
        <translation>%1 没有均衡频段</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>无法写出输出</translation>
    </message>
</context>
<context>
    <name>LinkMonitor</name>
    <message>
        <source>Trace stopped: cannot write to %1: %2</source>
        <translation>跟踪记录已停止：无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write the trace file %1: %2</source>
        <translation>无法写入跟踪记录文件 %1：%2</translation>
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
    <name>MqttClient</name>
    <message>
        <source>the MQTT client could not be created</source>
        <translation>无法创建 MQTT 客户端</translation>
    </message>
    <message>
        <source>TLS cannot be set up: %1</source>
        <translation>无法设置 TLS：%1</translation>
    </message>
    <message>
        <source>the CA file %1 cannot be used: %2</source>
        <translation>无法使用 CA 文件 %1：%2</translation>
    </message>
    <message>
        <source>the last will cannot be set: %1</source>
        <translation>无法设置遗嘱消息：%1</translation>
    </message>
    <message>
        <source>the broker %1:%2 cannot be used: %3</source>
        <translation>无法使用消息服务器 %1:%2：%3</translation>
    </message>
    <message>
        <source>the MQTT network thread could not be started</source>
        <translation>无法启动 MQTT 网络线程</translation>
    </message>
</context>
<context>
    <name>NumberReader</name>
    <message>
        <source>%1 has a thousands separator: write the number without it (or with a decimal point)</source>
        <translation>%1 含有千位分隔符：请去掉分隔符书写数字（或使用小数点）</translation>
    </message>
    <message>
        <source>%1 has a thousands separator: write the number without it</source>
        <translation>%1 含有千位分隔符：请去掉分隔符书写数字</translation>
    </message>
    <message>
        <source>%1 is not a finite number</source>
        <translation>%1 不是有限数</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 不是数字</translation>
    </message>
    <message>
        <source>%1 is outside %2..%3</source>
        <translation>%1 超出 %2..%3</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 不是整数</translation>
    </message>
</context>
<context>
    <name>PageOptions</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 必须是%2，而不是“%3”</translation>
    </message>
    <message>
        <source>a page %1</source>
        <translation>页面 %1 之一</translation>
    </message>
    <message>
        <source>0 (SING) or 1 (DISCO)</source>
        <translation> 0（SING）或 1（DISCO）</translation>
    </message>
    <message>
        <source>0 (echo), 1 (reverb) or 2 (effect)</source>
        <translation> 0（回声）、1（混响）或 2（效果）</translation>
    </message>
    <message>
        <source>  --page P       %1
                 (the number or the name)
  --slot S       0 or sing, 1 or disco
  --sub-page E   on page 3: 0 echo (default), 1 reverb, 2 effect
</source>
        <translation>  --page P       %1
                 （编号或名称）
  --slot S       0 或 sing，1 或 disco
  --sub-page E   用于页面 3：0 回声（默认），1 混响，2 效果
</translation>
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
    <message>
        <source>steps</source>
        <translation>级</translation>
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
        <translation>%1 .. %2 Q（搁架：斜率 %3 .. %4）</translation>
    </message>
</context>
<context>
    <name>PasswordInput</name>
    <message>
        <source>the password was not entered</source>
        <translation>未输入密码</translation>
    </message>
    <message>
        <source>the password could not be read from the terminal</source>
        <translation>无法从终端读取密码</translation>
    </message>
    <message>
        <source>the descriptor given to --password-fd is not an open file descriptor</source>
        <translation>--password-fd 给出的描述符不是已打开的文件描述符</translation>
    </message>
    <message>
        <source>the password could not be read from descriptor %1</source>
        <translation>无法从描述符 %1 读取密码</translation>
    </message>
    <message>
        <source>a password is needed: run from a terminal or pass --password-fd N</source>
        <translation>需要密码：请在终端中运行，或给出 --password-fd N</translation>
    </message>
</context>
<context>
    <name>PasswordMessages</name>
    <message>
        <source>Please get your device online first.</source>
        <translation>请先让处理器在线。</translation>
    </message>
    <message>
        <source>Your password must contain numeric characters 0-9.</source>
        <translation>密码只能包含数字 0-9。</translation>
    </message>
    <message>
        <source>The old password must contain numeric characters 0-9.</source>
        <translation>旧密码只能包含数字 0-9。</translation>
    </message>
    <message>
        <source>Your new password must contain numeric characters 0-9.</source>
        <translation>新密码只能包含数字 0-9。</translation>
    </message>
    <message>
        <source>Please enter 4 digits!</source>
        <translation>请输入 4 位数字！</translation>
    </message>
    <message>
        <source>Please enter 6 digits!</source>
        <translation>请输入 6 位数字！</translation>
    </message>
    <message>
        <source>Please enter 6 digits. </source>
        <translation>请输入 6 位数字。</translation>
    </message>
    <message>
        <source>Please enter old password.</source>
        <translation>请输入旧密码。</translation>
    </message>
    <message>
        <source>Please enter your new password.</source>
        <translation>请输入新密码。</translation>
    </message>
    <message>
        <source>Please confirm your new password!</source>
        <translation>请确认新密码！</translation>
    </message>
    <message>
        <source>Sorry! The password you confirmed is different to your new password!</source>
        <translation>抱歉！确认的密码与新密码不一致！</translation>
    </message>
    <message>
        <source>Wrong password!</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>Password is changed.</source>
        <translation>密码已更改。</translation>
    </message>
    <message>
        <source>Password change failed.</source>
        <translation>密码更改失败。</translation>
    </message>
    <message>
        <source>The device is in Mode 11. Cannot enter Program Management!</source>
        <translation>处理器处于模式 11，无法进入程序管理！</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>A preset file has exactly %1 bytes, this one %2.</source>
        <translation>预设文件恰好有 %1 字节，此文件有 %2 字节。</translation>
    </message>
    <message>
        <source>Cannot open preset file %1: %2.</source>
        <translation>无法打开预设文件 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot read preset file %1: not a regular file.</source>
        <translation>无法读取预设文件 %1：不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot read preset file %1: %2.</source>
        <translation>无法读取预设文件 %1：%2。</translation>
    </message>
    <message>
        <source>Preset file %1 has %2 bytes; a preset file has exactly %3 bytes.</source>
        <translation>预设文件 %1 有 %2 字节；预设文件恰好有 %3 字节。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>Cannot write preset file %1: %2.</source>
        <translation>无法写入预设文件 %1：%2。</translation>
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
    <name>ReportSocketServer</name>
    <message>
        <source>socket path is empty or too long: %1</source>
        <translation>套接字路径为空或过长：%1</translation>
    </message>
    <message>
        <source>cannot create a pipe: %1</source>
        <translation>无法创建管道：%1</translation>
    </message>
    <message>
        <source>another device already serves %1</source>
        <translation>已有另一个设备在 %1 上提供服务</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>无法在 %1 上监听：%2</translation>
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
打印预设文件 FILE 中页面 P 的均衡响应（按编辑器图表的方法计算），格式为供测量程序
使用的频率响应文本文件：先是“*”注释行（文件、页面、槽、日期），然后每个频率一行
“frequency_Hz magnitude_dB”，小数点为句点。
</translation>
    </message>
    <message>
        <source>                 (SING is the default)
  --points N     number of frequencies, log-spaced from 10 Hz to 22000 Hz (default
                 480, 2..%1)
  --point K      the response of curve point K alone instead of the sum of all points
Exit status 0 done, 2 bad arguments or file.
</source>
        <translation>                 （默认为 SING）
  --points N     频率点数，从 10 Hz 到 22000 Hz 按对数间隔（默认 480，2..%1）
  --point K      只输出曲线点 K 的响应，而不是所有点之和
退出状态：0 完成，2 参数或文件有误。
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 needs a number</source>
        <translation>%1 需要一个数字</translation>
    </message>
    <message>
        <source>%1 must be a count 2..%2, not &apos;%3&apos;</source>
        <translation>%1 必须是 2..%2 的个数，而不是“%3”</translation>
    </message>
    <message>
        <source>%1 must be a point number 0..%2, not &apos;%3&apos;</source>
        <translation>%1 必须是 0..%2 的点编号，而不是“%3”</translation>
    </message>
    <message>
        <source>more than one FILE given (&apos;%1&apos; and &apos;%2&apos;)</source>
        <translation>给出了多个 FILE（“%1”和“%2”）</translation>
    </message>
    <message>
        <source>no preset FILE given</source>
        <translation>未给出预设 FILE</translation>
    </message>
    <message>
        <source>--page P is required</source>
        <translation>必须给出 --page P</translation>
    </message>
    <message>
        <source>page %1 has %2 curve points; --point %3 does not exist</source>
        <translation>页面 %1 有 %2 个曲线点；--point %3 不存在</translation>
    </message>
    <message>
        <source>%1 (see halvo-preset %2 --help)</source>
        <translation>%1（参见 halvo-preset %2 --help）</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>无法写出输出</translation>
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
        <translation>有频率但没有电平</translation>
    </message>
    <message>
        <source>the level is not a number</source>
        <translation>电平不是数字</translation>
    </message>
    <message>
        <source>the frequency must be at least 0.001 Hz</source>
        <translation>频率必须至少为 0.001 Hz</translation>
    </message>
    <message>
        <source>the frequencies must rise line by line</source>
        <translation>频率必须逐行递增</translation>
    </message>
    <message>
        <source>the file holds no line of a frequency and a level</source>
        <translation>文件中没有包含频率和电平的行</translation>
    </message>
    <message>
        <source>no measurement to average</source>
        <translation>没有可平均的测量</translation>
    </message>
    <message>
        <source>the measurements do not share their frequencies; analyse them with the same settings</source>
        <translation>这些测量的频率点不一致；请用相同的设置分析</translation>
    </message>
</context>
<context>
    <name>RoomAgent</name>
    <message>
        <source>the request is not a valid JSON object (%1 at byte %2).</source>
        <translation>请求不是有效的 JSON 对象（第 %2 字节处：%1）。</translation>
    </message>
    <message>
        <source>the request&apos;s JSON has a field &quot;%1&quot;; it takes &quot;value&quot; and &quot;password&quot;.</source>
        <translation>请求的 JSON 含有字段“%1”；只接受“value”和“password”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the request&apos;s JSON is not text.</source>
        <translation>请求的 JSON 中的“%1”不是文本。</translation>
    </message>
    <message>
        <source>the request is %1 bytes long; a preset file has %2.</source>
        <translation>请求长 %1 字节；预设文件有 %2 字节。</translation>
    </message>
    <message>
        <source>the value is %1 bytes long; a request takes at most %2.</source>
        <translation>值长 %1 字节；请求最多 %2 字节。</translation>
    </message>
    <message>
        <source>the value is not UTF-8 text.</source>
        <translation>值不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>cmd/%1 takes no password.</source>
        <translation>cmd/%1 不接受密码。</translation>
    </message>
    <message>
        <source>the processor is %1; nothing was done.</source>
        <translation>处理器当前为 %1 状态；未执行任何操作。</translation>
    </message>
    <message>
        <source>pull takes no value.</source>
        <translation>pull 不接受值。</translation>
    </message>
    <message>
        <source>the processor&apos;s settings as a preset file of %1 bytes, base64-encoded in the value.</source>
        <translation>处理器的设置，作为 %1 字节的预设文件，以 base64 编码放在值中。</translation>
    </message>
    <message>
        <source>no command &apos;%1&apos;; commands: scene, recall, store, pull, push.</source>
        <translation>没有命令“%1”；可用命令：scene、recall、store、pull、push。</translation>
    </message>
    <message>
        <source>the preset file could not be kept for the write: %1.</source>
        <translation>无法为写入暂存预设文件：%1。</translation>
    </message>
    <message>
        <source>the preset file</source>
        <translation>预设文件</translation>
    </message>
    <message>
        <source>address %1 slot %2%3</source>
        <translation>地址 %1 槽 %2%3</translation>
    </message>
    <message>
        <source>%1 takes no password.</source>
        <translation>%1 不接受密码。</translation>
    </message>
    <message>
        <source>%1 needs an installer password: send {&quot;value&quot;: &quot;...&quot;, &quot;password&quot;: &quot;...&quot;}.</source>
        <translation>%1 需要安装人员密码：请发送 {&quot;value&quot;: &quot;...&quot;, &quot;password&quot;: &quot;...&quot;}。</translation>
    </message>
    <message>
        <source>no password given.</source>
        <translation>未给出密码。</translation>
    </message>
</context>
<context>
    <name>RoomMeasurement</name>
    <message>
        <source>Place the microphone at position %1 of %2</source>
        <translation>请把话筒放在第 %1 个位置（共 %2 个）</translation>
    </message>
    <message>
        <source>The number of positions must lie between 1 and %1.</source>
        <translation>位置数必须在 1 到 %1 之间。</translation>
    </message>
    <message>
        <source>Stopped: position %1 was not measured.</source>
        <translation>已停止：第 %1 个位置未测量。</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>The sample rate must lie between 8000 and 192000 Hz.</source>
        <translation>采样率必须在 8000 到 192000 Hz 之间。</translation>
    </message>
    <message>
        <source>The sweep must last between 0.5 and 60 seconds.</source>
        <translation>扫频时长必须在 0.5 到 60 秒之间。</translation>
    </message>
    <message>
        <source>The sweep level must lie between -60 and 0 dBFS.</source>
        <translation>扫频电平必须在 -60 到 0 dBFS 之间。</translation>
    </message>
    <message>
        <source>The sweep must start at 1 Hz or above and end at least two octaves higher, at most at half the sample rate (%1 Hz).</source>
        <translation>扫频必须从 1 Hz 或以上开始，结束频率至少高两个倍频程，且最多为采样率的一半（%1 Hz）。</translation>
    </message>
</context>
<context>
    <name>SweepAnalysis</name>
    <message>
        <source>The analysis settings are not valid.</source>
        <translation>分析设置无效。</translation>
    </message>
    <message>
        <source>The capture is shorter than the sweep (%1 s recorded, the sweep lasts %2 s): record until the sweep has ended.</source>
        <translation>录音比扫频短（录了 %1 s，扫频持续 %2 s）：请录到扫频结束为止。</translation>
    </message>
    <message>
        <source>No signal was recorded (the capture peaks at %1 dBFS): check that the right input is chosen and the microphone is connected.</source>
        <translation>没有录到信号（录音峰值为 %1 dBFS）：请检查是否选择了正确的输入，以及话筒是否已连接。</translation>
    </message>
    <message>
        <source>The input is clipped (%1 samples at full scale): lower the output level or the input gain and measure again.</source>
        <translation>输入已削波（%1 个采样达到满刻度）：请降低输出电平或输入增益后重新测量。</translation>
    </message>
    <message>
        <source>No signal was recorded: the capture does not hold the sweep (peak %1 dBFS). Check that the right input is chosen and the microphone is connected.</source>
        <translation>没有录到信号：录音中没有扫频（峰值 %1 dBFS）。请检查是否选择了正确的输入，以及话筒是否已连接。</translation>
    </message>
    <message>
        <source>The capture is shorter than the sweep: it ended %1 s before the sweep had arrived in full (latency %2 ms). Record longer.</source>
        <translation>录音比扫频短：在扫频完整到达前 %1 s 就结束了（延迟 %2 ms）。请录得更长一些。</translation>
    </message>
    <message>
        <source>The level is too low: the capture peaks at %1 dBFS (%2 dB headroom). Raise the output level or the input gain by %3 dB.</source>
        <translation>电平太低：录音峰值为 %1 dBFS（余量 %2 dB）。请把输出电平或输入增益提高 %3 dB。</translation>
    </message>
    <message>
        <source>The level is too low: in the %1 Hz octave the signal is only %2 dB above the noise (at least %3 dB are needed). Raise the output level or lower the noise.</source>
        <translation>电平太低：在 %1 Hz 倍频程中信号只比噪声高 %2 dB（至少需要 %3 dB）。请提高输出电平或降低噪声。</translation>
    </message>
</context>
<context>
    <name>halvo-agent</name>
    <message>
        <source>%1 is a name without &apos;/&apos;, &apos;+&apos; or &apos;#&apos;</source>
        <translation>%1 是不含“/”“+”“#”的名称</translation>
    </message>
    <message>
        <source>keepalive is %1..%2 seconds</source>
        <translation>keepalive 为 %1..%2 秒</translation>
    </message>
    <message>
        <source>demo is true or false</source>
        <translation>demo 为 true 或 false</translation>
    </message>
    <message>
        <source>the configuration %1 cannot be read</source>
        <translation>无法读取配置文件 %1</translation>
    </message>
    <message>
        <source>the configuration %1 is not KEY = VALUE lines</source>
        <translation>配置文件 %1 不是“KEY = VALUE”行</translation>
    </message>
    <message>
        <source>the configuration %1 holds a password: give it in password-file</source>
        <translation>配置文件 %1 含有密码：请把密码放在 password-file 中</translation>
    </message>
    <message>
        <source>the configuration %1 has an unknown key &apos;%2&apos;</source>
        <translation>配置文件 %1 含有未知的键“%2”</translation>
    </message>
    <message>
        <source>Try &apos;halvo-agent --help&apos;.</source>
        <translation>请尝试“halvo-agent --help”。</translation>
    </message>
    <message>
        <source>--config needs a file</source>
        <translation>--config 需要一个文件</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>passwords are never taken from the command line (every user can read it); give --password-file FILE</source>
        <translation>密码绝不从命令行读取（每个用户都能看到命令行）；请给出 --password-file FILE</translation>
    </message>
    <message>
        <source>unknown option or argument (not shown: it may be a password)</source>
        <translation>未知的选项或参数（不予显示：它可能是密码）</translation>
    </message>
    <message>
        <source>no broker given (--broker mqtt://HOST:PORT)</source>
        <translation>未给出消息服务器（--broker mqtt://HOST:PORT）</translation>
    </message>
    <message>
        <source>the room needs a name (--room NAME)</source>
        <translation>房间需要名称（--room NAME）</translation>
    </message>
    <message>
        <source>cafile goes with an mqtts:// broker</source>
        <translation>cafile 需要与 mqtts:// 消息服务器一起使用</translation>
    </message>
    <message>
        <source>a password file without a user name</source>
        <translation>给出了密码文件却没有用户名</translation>
    </message>
    <message>
        <source>connected to the broker %1:%2 as %3</source>
        <translation>已以 %3 连接到消息服务器 %1:%2</translation>
    </message>
    <message>
        <source>the broker refused the connection (reason %1); trying again</source>
        <translation>消息服务器拒绝了连接（原因 %1）；正在重试</translation>
    </message>
    <message>
        <source>the broker connection was lost</source>
        <translation>与消息服务器的连接已断开</translation>
    </message>
    <message>
        <source>%1; trying again</source>
        <translation>%1；正在重试</translation>
    </message>
    <message>
        <source>the TLS connection to the broker %1:%2 failed: %3</source>
        <translation>与消息服务器 %1:%2 的 TLS 连接失败：%3</translation>
    </message>
    <message>
        <source>the broker %1:%2 cannot be reached: %3</source>
        <translation>无法连接消息服务器 %1:%2：%3</translation>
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
        <translation>用法：halvo-agent [选项]
把一个房间的处理器接入场所的 MQTT 消息服务器：它的状态和设置发布在
halvo/v1/VENUE/ROOM/ 之下，总线上的设置请求像 halvo-ctl set 一样修改它们。
一直运行到 SIGTERM 或 Ctrl+C；自行重新连接消息服务器并重新找到处理器。

选项（每个选项也可写成配置文件中的一行 KEY = VALUE，不带 --）：
  --config FILE         从 FILE 读取设置（默认 /etc/halvo/agent.conf，若存在）；
                        同时给出的选项优先
  --broker URL          消息服务器，mqtt://HOST[:PORT]（默认端口 1883），或
                        mqtts://HOST[:PORT] 使用 TLS（默认端口 8883）
  --cafile FILE         签发消息服务器证书的 CA 证书（PEM），用于 mqtts://
                        （默认：系统的 CA 证书库）
  --venue NAME          场所名称，一个主题层级（默认：default）
  --room NAME           房间名称，一个主题层级
  --user NAME           消息服务器账户
  --password-file FILE  账户密码，取 FILE 的第一行（绝不放在命令行上）
  --keepalive SECONDS   消息服务器在收不到代理程序消息的 1.5 倍此时长内
                        将房间发布为离线（10..600，默认 10）
  --device-socket PATH  通过报告套接字 PATH 与处理器（或 halvo-sim）通信
                        （默认：USB 上的处理器）
  --demo                使用内置的虚拟处理器
  --home-assistant[=PREFIX]
                        在 PREFIX（默认 homeassistant）下发布 Home Assistant
                        发现文档，包括房间的电平、静音、场景模式和记忆模式；
                        配置文件中写 home-assistant = true、false 或前缀
  -h, --help            显示本帮助
  --version             显示版本

退出状态：
  0  被信号停止
  2  用法错误，或配置文件、密码文件无法使用
</translation>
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
    <message>
        <source>Try &apos;halvo-ctl --help&apos;.</source>
        <translation>请尝试“halvo-ctl --help”。</translation>
    </message>
    <message>
        <source>passwords are never taken from the command line (every user can read it); give --password-fd N or type it when asked</source>
        <translation>密码绝不从命令行读取（每个用户都能看到命令行）；请给出 --password-fd N，或在询问时输入</translation>
    </message>
    <message>
        <source>--device-socket needs a path</source>
        <translation>--device-socket 需要一个路径</translation>
    </message>
    <message>
        <source>--trace needs a file</source>
        <translation>--trace 需要一个文件</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--timeout takes whole seconds, 1 to 3600</source>
        <translation>--timeout 取整数秒，1 到 3600</translation>
    </message>
    <message>
        <source>--slot is 0 (SING) or 1 (DISCO)</source>
        <translation>--slot 为 0（SING）或 1（DISCO）</translation>
    </message>
    <message>
        <source>--poll takes whole seconds, 1 to 86400</source>
        <translation>--poll 取整数秒，1 到 86400</translation>
    </message>
    <message>
        <source>--password-fd takes the number of an open file descriptor (the number given is not one, and is not shown: it may be the password itself)</source>
        <translation>--password-fd 取一个已打开的文件描述符的编号（给出的编号不是，且不予显示：它可能就是密码本身）</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未给出命令</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>wrong number of arguments for &apos;%1&apos;; usage: %2</source>
        <translation>“%1”的参数个数不对；用法：%2</translation>
    </message>
    <message>
        <source>--room, --user, --password-file and --cafile go with --bus URL</source>
        <translation>--room、--user、--password-file 和 --cafile 需要与 --bus URL 一起使用</translation>
    </message>
    <message>
        <source>--bus needs --room NAME</source>
        <translation>--bus 需要 --room NAME</translation>
    </message>
    <message>
        <source>--bus reaches the room&apos;s processor through its agent: no --demo, --device-socket or --trace with it</source>
        <translation>--bus 通过房间的代理程序访问处理器：不能同时使用 --demo、--device-socket 或 --trace</translation>
    </message>
    <message>
        <source>monitor, --slot and --raw work over USB only</source>
        <translation>monitor、--slot 和 --raw 只能通过 USB 使用</translation>
    </message>
    <message>
        <source>--password-file goes with --user NAME</source>
        <translation>--password-file 需要与 --user NAME 一起使用</translation>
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
    <name>halvo-preset</name>
    <message>
        <source>default needs exactly one FILE (see &apos;halvo-preset default --help&apos;)</source>
        <translation>default 需要且只需要一个 FILE（参见“halvo-preset default --help”）</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--address takes 0..2999, not &apos;%1&apos;</source>
        <translation>--address 取 0..2999，而不是“%1”</translation>
    </message>
    <message>
        <source>--slot takes 0, 1 or 2, not &apos;%1&apos;</source>
        <translation>--slot 取 0、1 或 2，而不是“%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see &apos;halvo-preset show --help&apos;)</source>
        <translation>未知选项“%1”（参见“halvo-preset show --help”）</translation>
    </message>
    <message>
        <source>show takes one FILE, got &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>show 只接受一个 FILE，却给出了“%1”和“%2”</translation>
    </message>
    <message>
        <source>show needs a FILE (see &apos;halvo-preset show --help&apos;)</source>
        <translation>show 需要一个 FILE（参见“halvo-preset show --help”）</translation>
    </message>
    <message>
        <source>diff needs two files A B (see &apos;halvo-preset diff --help&apos;)</source>
        <translation>diff 需要两个文件 A B（参见“halvo-preset diff --help”）</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>无法写出输出</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (see &apos;halvo-preset --help&apos;)</source>
        <translation>未知命令“%1”（参见“halvo-preset --help”）</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 给出了两次</translation>
    </message>
    <message>
        <source>%1 takes a number, not &apos;%2&apos;</source>
        <translation>%1 取一个数字，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 取 %2 到 %3 的整数，而不是“%4”</translation>
    </message>
    <message>
        <source>%1: cannot write the file (%2)</source>
        <translation>%1：无法写入文件（%2）</translation>
    </message>
    <message>
        <source>%1: the file is larger than 16 MB; a response or calibration file is text of a few hundred kilobytes</source>
        <translation>%1：文件大于 16 MB；响应文件或校准文件是几百 KB 的文本</translation>
    </message>
    <message>
        <source>%1: cannot open the file</source>
        <translation>%1：无法打开文件</translation>
    </message>
    <message>
        <source>%1: cannot read the file</source>
        <translation>%1：无法读取文件</translation>
    </message>
    <message>
        <source>%1: cannot read the sound file (%2)</source>
        <translation>%1：无法读取声音文件（%2）</translation>
    </message>
    <message>
        <source>%1: the sound file is empty or longer than 20 minutes</source>
        <translation>%1：声音文件为空或超过 20 分钟</translation>
    </message>
    <message>
        <source>%1 (see halvo-preset %2 --help)</source>
        <translation>%1（参见 halvo-preset %2 --help）</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>needs --out SWEEP.wav</source>
        <translation>需要 --out SWEEP.wav</translation>
    </message>
    <message>
        <source>%1: cannot write the file</source>
        <translation>%1：无法写入文件</translation>
    </message>
    <message>
        <source>Sweep %1-%2 Hz, %3 s at %4 Hz, peak %5 dBFS: %6</source>
        <translation>扫频 %1-%2 Hz，%3 s，采样率 %4 Hz，峰值 %5 dBFS：%6</translation>
    </message>
    <message>
        <source>needs SWEEP.wav and at least one CAPTURE.wav</source>
        <translation>需要 SWEEP.wav 和至少一个 CAPTURE.wav</translation>
    </message>
    <message>
        <source>--smoothing takes 1/1 to 1/48, var or none, not &apos;%1&apos;</source>
        <translation>--smoothing 取 1/1 到 1/48、var 或 none，而不是“%1”</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was written.</source>
        <translation>%1：%2。未写入任何内容。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: recorded at %2 Hz, but the sweep is at %3 Hz. Record at the sweep&apos;s rate. Nothing was written.</source>
        <translation>%1：录音采样率为 %2 Hz，而扫频为 %3 Hz。请按扫频的采样率录音。未写入任何内容。</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was written.</source>
        <translation>%1：%2 未写入任何内容。</translation>
    </message>
    <message>
        <source>%1: the first of %2 channels is analysed</source>
        <translation>%1：分析 %2 个通道中的第一个</translation>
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
        <translation>--range 取以 Hz 为单位的 LO-HI（例如 20-300），而不是“%1”</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 未写入任何内容。</translation>
    </message>
    <message>
        <source>boost up to %1 dB</source>
        <translation>最多提升 %1 dB</translation>
    </message>
    <message>
        <source>cuts only</source>
        <translation>只衰减</translation>
    </message>
    <message>
        <source>Fit of %1 band(s) to %2, %3-%4 Hz, target %5, %6.
Deviation from the target (rms, mean removed): %7 dB before, %8 dB after.

</source>
        <translation>拟合 %1 个频段：%2，%3-%4 Hz，目标 %5，%6。
与目标的偏差（均方根，去掉平均值）：拟合前 %7 dB，拟合后 %8 dB。

</translation>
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
        <source>Deviation around the band: before  after</source>
        <translation>频段附近的偏差：拟合前  拟合后</translation>
    </message>
    <message>
        <source>(no band lowers the deviation)</source>
        <translation>（没有频段能降低偏差）</translation>
    </message>
    <message>
        <source>%1 other band(s) of the page set to 0 dB.</source>
        <translation>页面的其余 %1 个频段设为 0 dB。</translation>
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
        <translation>用法：halvo-preset &lt;命令&gt; [参数]
准备和查看 Halvo 预设文件（252000 字节，即整个参数存储）。

命令：
  default FILE                          把编辑器的默认映像写为预设文件
  show FILE [--address A] [--slot S]    打印预设文件的记录
  diff A B                              列出两个预设文件中不同的记录
  response FILE --page P [options]      打印页面的均衡响应，供测量程序使用
  import-filters PRESET FILTERS.txt --page P --slot S
                                        把一组均衡滤波器映射到页面的频段上
  export-filters PRESET --page P --slot S
                                        把页面的频段打印为一组均衡滤波器
  sweep --out SWEEP.wav [options]       把测量扫频写为 WAV 文件
  analyse SWEEP.wav CAPTURE.wav...      把扫频的录音转换为频率响应
  fit-filters PRESET MEASUREMENT.txt --page P --slot S
                                        把页面的频段拟合到测得的响应

运行“halvo-preset &lt;命令&gt; --help”查看命令的详细说明；
“halvo-preset --version”打印版本。
</translation>
    </message>
    <message>
        <source>Usage: halvo-preset default FILE
Writes the default parameter image (what the editor shows before a processor answered)
to FILE. An existing FILE is replaced as a whole; an interrupted write leaves it as it was.
</source>
        <translation>用法：halvo-preset default FILE
把默认参数映像（处理器应答之前编辑器显示的内容）写入 FILE。已有的 FILE 被整体替换；
写入中断时保持原样。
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
打印 FILE 的记录，每条一行，以制表符分隔：地址、槽、页面、项目名称（页面的项目列表
中没有时为“-”）以及各字段。均衡频段还以文本显示频率（Hz）、增益（dB）和 Q 值；
分频频率显示为 Hz。
  --address A   只显示地址 A（0..2999：1028、0x404 或 &amp;H404）
  --slot S      只显示槽 S（0 SING，1 DISCO，2 默认值）
  --all         也打印所有字段均为零的记录（否则跳过，除非给出了 --address）
</translation>
    </message>
    <message>
        <source>Usage: halvo-preset diff A B
Lists every field that differs between two preset files, one line each, tab-separated:
address, slot, page, item name, field, value in A, value in B.
Exit status 0 when the files hold equal records, 1 when they differ, 2 on bad input.
</source>
        <translation>用法：halvo-preset diff A B
列出两个预设文件之间不同的每个字段，每个一行，以制表符分隔：
地址、槽、页面、项目名称、字段、A 中的值、B 中的值。
退出状态：文件记录相同时为 0，不同时为 1，输入有误时为 2。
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
把指数正弦扫频写为 24 位 WAV 文件，用于在房间中播放并用任意程序录音；
“halvo-preset analyse”把录音转换为频率响应。扫频在开头半个倍频程内淡入，
在最后十分之一倍频程内淡出。
  --out SWEEP.wav   要写入的文件（整体替换）
  --from HZ         起始频率，取关心的最低频率的一半（默认 10）
  --to HZ           结束频率（默认为采样率一半的 95 %）
  --length S        秒数，0.5 到 60（默认 5）
  --rate HZ         采样率（默认 48000）
  --level DBFS      峰值电平，-60 到 0（默认 -12）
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
把扫频的录音（各取第一个通道）转换为 20 Hz 到 20 kHz、1/48 倍频程的频率响应文本
（每行“频率 dB”，“*”为注释）；多个录音（每个话筒位置一个）取功率平均。每个录音
先经过检查：削波、太弱、无声或比扫频短的录音会被拒绝并说明原因，不写入任何内容。
  --smoothing S       1/1 到 1/48 倍频程，var（100 Hz 以下 1/48 倍频程，逐渐加宽到
                      10 kHz 处的 1/3 倍频程）或 none（含相位）；默认 1/48
  --calibration FILE  话筒的校准文件（“频率 dB”行），从测量结果中扣除
  --out RESPONSE.txt  要写入的文件；不给出时写到标准输出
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
把页面的均衡频段拟合到测得的频率响应：在频率表、Q 值表和 0.1 dB 增益步进中搜索
使房间最接近目标的峰值频段，打印报告（拟合前后与目标的均方根偏差，按频段和总体），
并写出预设（写到 FILE，或写回 PRESET）。先从测量结果中去掉页面当前的曲线；拟合
未用到的频段设为 0 dB。
  --page P          0..9 或页面名称（10 没有频段）
  --slot S          0 或 sing，1 或 disco
  --sub-page E      页面 3：0 回声，1 混响，2 效果
  --bands N         使用的频段数（默认 8，最多为页面的频段数）
  --target T        flat（默认）；house：120 Hz 以下 +4 dB，1 kHz 以上每倍频程
                    -0.5 dB；或一个响应文本文件
  --range LO-HI     拟合的频率范围，单位 Hz（默认 20-300）
  --max-boost DB    最大提升，0 到 12（默认 0：只衰减）
  --out FILE        把拟合后的预设写到这里，而不是 PRESET
</translation>
    </message>
</context>
<context>
    <name>halvo-sim</name>
    <message>
        <source>Try &apos;halvo-sim --help&apos;.</source>
        <translation>请尝试“halvo-sim --help”。</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--variant is full or reduced</source>
        <translation>--variant 为 full 或 reduced</translation>
    </message>
    <message>
        <source>--mode is 0..10</source>
        <translation>--mode 为 0..10</translation>
    </message>
    <message>
        <source>--hide takes PAGE:ITEM with an item of the page&apos;s list (halvo-ctl list PAGE shows the names): %1</source>
        <translation>--hide 取 PAGE:ITEM，ITEM 为页面列表中的一项（halvo-ctl list PAGE 会列出名称）：%1</translation>
    </message>
    <message>
        <source>--lock-password takes 4 digits</source>
        <translation>--lock-password 取 4 位数字</translation>
    </message>
    <message>
        <source>--authority-password takes 6 digits</source>
        <translation>--authority-password 取 6 位数字</translation>
    </message>
    <message>
        <source>--latency is 0..60000 ms</source>
        <translation>--latency 为 0..60000 ms</translation>
    </message>
    <message>
        <source>--product-id is a hex number</source>
        <translation>--product-id 为十六进制数</translation>
    </message>
    <message>
        <source>--report-lengths takes IN:OUT, e.g. 65:65</source>
        <translation>--report-lengths 取 IN:OUT，例如 65:65</translation>
    </message>
    <message>
        <source>--socket is required</source>
        <translation>必须给出 --socket</translation>
    </message>
    <message>
        <source>serving on %1</source>
        <translation>在 %1 上提供服务</translation>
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
        <translation>用法：halvo-sim --socket PATH [选项]
  --socket PATH            提供服务的 Unix 套接字（必需）
  --variant full|reduced   识别文本 HLV-88K1（full，默认）或 HLV-88_1
  --mode N                 当前记忆模式（默认 0），编号与 halvo-ctl status 和 recall
                           相同：0 POP，1 PRO，2 STE，3..9 P01..P07；10 是第十一个
                           模式，只有处理器自己会选择（编辑器在该模式下拒绝进入程序管理）
  --hide PAGE:ITEM         对操作员隐藏页面列表中的一项（可重复）；PAGE 和 ITEM 用
                           halvo-ctl list 打印的名称（music:EQ3，main:left-volume）
                           或编号（0:3，即列表的第四项）
  --lock-password DIGITS   类型 0 的出厂密码（4 位数字，默认 1234）
  --authority-password DIGITS  类型 2 的出厂密码（6 位数字，默认 123456）
  --latency MS             每个输入报告的延时（默认 0）
  --refuse-writes          拒绝所有参数写入、数据块写入和预设存储
  --product-id HEX         报告的 USB 产品编号（默认 0042）
  --report-lengths IN:OUT  输入和输出报告长度（默认 65:65）
  --trace FILE             把每个请求和应答按编辑器连接日志的格式追加到 FILE，
                           每条一行（密码数字被隐藏）
  --image-out FILE         正常停止时，把当前记忆模式的设置保存为预设文件
                           （即处理器所保存的内容，供检查）
  -h, --help               显示本帮助
  --version                显示版本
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
