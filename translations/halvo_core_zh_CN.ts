<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation> 写入 %1</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>写入 %1</translation>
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
        <translation>处理器处于 %1</translation>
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
        <source>%1 of %2 blocks of %3 (memory mode %4)</source>
        <translation>%3 的 %2 个数据块中的 %1 个（记忆模式 %4）</translation>
    </message>
    <message>
        <source>%1 written into memory mode %2 (%3); the read-back matches.</source>
        <translation>%1 已写入记忆模式 %2（%3）；回读一致。</translation>
    </message>
    <message>
        <source>the read-back differs from %1 at %2 records (listed on stdout).</source>
        <translation>回读与 %1 有 %2 条记录不同（已列在标准输出上）。</translation>
    </message>
    <message>
        <source>store takes a user preset 3..9 (P01..P07).</source>
        <translation>store 需要用户预设 3..9（P01..P07）。</translation>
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
        <source>the processor refused %1; it keeps what it held.</source>
        <translation>处理器拒绝了 %1，保留原有设置。</translation>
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
        <source>failed</source>
        <translation>失败</translation>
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
