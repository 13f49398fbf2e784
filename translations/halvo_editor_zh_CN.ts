<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Forms</name>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Fader Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early Reflections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early Reflections Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early Reflections Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Direct Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Effect Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo HF Damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo High Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Low Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Pre-Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Right Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Right Pre-Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback Suppression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Frequency Damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Pass Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Pass Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Pass Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late Reflections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late Reflections Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late Reflections Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Recording Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Pass Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Pass Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane Entertainment - offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec L Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec R Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb Direct Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb Effect Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb High Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb Low Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb Pre-Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverb Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Recording Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::CProgressBar</name>
    <message>
        <source>Saving, -- %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data synchronization under process. Please wait…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::CommandLine</name>
    <message>
        <source>Editor for the Halvo digital signal processor. Without options it searches for the processor on USB and works offline on the default settings until one is found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach the built-in virtual processor, to try every feature without hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk to the processor (or an emulator such as halvo-sim) over the report socket at &lt;path&gt;; several paths separated by &apos;:&apos; are searched in order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for the processor once, print what was found and exit: 0 found and usable, 1 none found (or none usable), 2 found but this user has no access rights to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the connection log (the decoded traffic with the processor, retries, time-outs and state changes) to &lt;file&gt; as it happens, one line at a time, so that it is complete even after a crash or a hang. Password digits are never written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset file to open into the processor: held until the processor is online and read, then opened after a question, as &quot;Preset Open…&quot; does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
Try &apos;%2 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--demo and --device-socket exclude each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--device-socket needs a path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--trace needs a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset FILE and --open-preset or --save-preset exclude each other.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::ConnectionLogWindow</name>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide sync bytes and identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save connection log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection log could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::FilterExchange</name>
    <message>
        <source>%1

%2
Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than 1 MB (%1 bytes); a filter file holds a few kilobytes of text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

The file cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter settings (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds filters for separate channels. Which channel&apos;s filters are imported? The filters for all channels are taken with either; the report lists the others as not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scene or page changed while the previous report was open: this report is for the one now shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page has no equaliser bands. Choose an equaliser page first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::LinkStatusLine</name>
    <message>
        <source>no link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost · searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no access to the processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retries, drops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requests sent: %1, replies received: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retries: %1, time-outs: %2, failed requests: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped frames: %1 bad checksum, %2 bad length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync bytes: %1 sent, %2 received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round trip: last %1, median %2, 95%: %3 (newest %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round trip: none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last error: %1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last error: none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::MComboBox</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::MScrollBar</name>
    <message>
        <source>输入db值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::MeasureWindow</name>
    <message>
        <source>1/1 octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/6 octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/12 octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/24 octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/48 octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 dB (cut only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input peak: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input meter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep l&amp;ength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Positions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calibration…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show on &amp;graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each posi&amp;tion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;moothing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;arget:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House curve:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target &amp;file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;x boost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit equaliser…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound devices cannot be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input peak: %1 dBFS, headroom %2 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring position %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, then press Next position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Nothing of this sweep was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured: the average of %1 positions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure &amp;again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured (average)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted after correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 band(s) fitted over %2-%3 Hz, %4. Deviation from the target (rms, mean removed): %5 dB before, %6 dB after.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boost up to %1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cuts only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No band lowers the deviation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 other band(s) of the page are set to 0 dB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying is one undo step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

%2
Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than 8 MB; a response file holds text of a few hundred kilobytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds fewer than two frequencies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

The file cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit equaliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency response (*.txt *.frd);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated room (demo)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::PresetFiles</name>
    <message>
        <source>KTV files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse Preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please get your device online first. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file already exists. Do you want to replace?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::PresetScript</name>
    <message>
        <source>Unattended: once the processor is online and read, open the preset file &lt;file&gt; into its current memory mode as &quot;Preset Open…&quot; does (write, then read back). Messages go to stderr, questions are answered No; the program then ends without the exit question. Exit status 0 done, 1 a step failed, 3 the processor was not online in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unattended: once the processor is online and read (and after --open-preset), write the settings to the preset file &lt;file&gt;, named as given, then end the program as --open-preset does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds the unattended steps wait for the processor (default %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--open-preset and --save-preset need a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--online-timeout takes whole seconds, 1 to 3600.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 into the processor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 waits for the processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the processor was not online and read within %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no preset file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening %1 into the processor failed.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to copy the current SING mode data to DISCO mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to copy the current DISCO mode data to SING mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::UnsentEditsQuestion</name>
    <message>
        <source>1 setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processor is online, and the editor holds changes it has not received (%1). Reading the processor now would replace them.

Write them to the processor, save them to a preset file first, or discard them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to the processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to a file first…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::frmEQ</name>
    <message>
        <source>HalvoEN Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Do you want to save the current preset or device setting before exiting Halvo application now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data transmission will discontinue. Click OK/ENTER to close the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Halvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Save …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import filters…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export filters…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Installer Password…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection log…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>online mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offline mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::frmExitSave</name>
    <message>
        <source>Save the current setting to preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current setting to preset file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter file name only!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file already exists. Do you want to replace?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation completed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvo::frmProgramManager</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Panel Buttons Auto-lock Setting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System authority Management:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authority Management:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Panel Buttons Auto-lock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Installer Password Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
