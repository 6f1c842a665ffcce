<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <location filename="../ui/shell/about.cpp" line="+14"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+493"/>
        <source>Ripplewalk algorithm implementation</source>
        <translation>Ripplewalk 算法实现</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written by the Ripplewalk developers</source>
        <translation>由 Ripplewalk 开发者编写</translation>
    </message>
    <message>
        <location filename="../ui/shell/about.cpp" line="+15"/>
        <source>Okay</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CheckTrace</name>
    <message>
        <location filename="../ui/texts/checktracetexts.cpp" line="+15"/>
        <source>nothing</source>
        <extracomment>What a step queued when it queued no cell.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>: %1</source>
        <extracomment>The end of a report&apos;s line: %1 is a known mistake&apos;s short name.</extracomment>
        <translation>：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: %1, %2</source>
        <extracomment>The end of a report&apos;s line: %1 is a known mistake&apos;s short name, %2 the cells concerned, such as the diagonal neighbours left out.</extracomment>
        <translation>：%1，%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>step %1: took %2, the newest cell in the queue; the wave takes the oldest, %3</source>
        <extracomment>%1 is the step, %2 the cell the trace took, %3 the one the wave takes.</extracomment>
        <translation>第 %1 步：取出了 %2，即队列中最新入队的格子；波取出的是最早入队的 %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: took %2, the second cell in the queue; the wave takes the first, %3</source>
        <translation>第 %1 步：取出了 %2，即队列中的第二个格子；波取出的是第一个格子 %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2, the second newest cell in the queue; the wave takes the newest, %3</source>
        <translation>第 %1 步：取出了 %2，即队列中倒数第二个入队的格子；波取出的是最新入队的 %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: took %2, the waiting cell lowest by its column, then its row; the wave takes the oldest, %3</source>
        <translation>第 %1 步：取出了 %2，即等待的格子中列最小（列相同时行最小）的那个；波取出的是最早入队的 %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2, the waiting cell lowest by its column, then its row; the wave takes the newest, %3</source>
        <translation>第 %1 步：取出了 %2，即等待的格子中列最小（列相同时行最小）的那个；波取出的是最新入队的 %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>step %1: took %2; the wave takes %3, the oldest cell in the queue</source>
        <translation>第 %1 步：取出了 %2；波取出的是 %3，即队列中最早入队的格子</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2; the wave takes %3, the newest cell in the queue</source>
        <translation>第 %1 步：取出了 %2；波取出的是 %3，即队列中最新入队的格子</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the trace gives the path %1; the wave finds none</source>
        <extracomment>%1 lists the cells of the path the trace gave, from the start to the end.</extracomment>
        <translation>轨迹给出了路径 %1；波找不到路径</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the trace finds no path; the wave traces %1</source>
        <extracomment>%1 lists the cells of the wave&apos;s path, from the start to the end.</extracomment>
        <translation>轨迹没有找到路径；波回溯出路径 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the path %1 is no shortest path; the wave traces %2</source>
        <extracomment>%1 and %2 list the cells of two paths, from the start to the end.</extracomment>
        <translation>路径 %1 不是最短路径；波回溯出路径 %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the diagonals forgotten</source>
        <translation>漏掉了斜向相邻格子</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the queue used as a stack</source>
        <translation>把队列当作栈使用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a cell numbered again</source>
        <translation>给已有值的格子再次标号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a wall numbered</source>
        <translation>给墙标号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cell taken numbered instead of its neighbours</source>
        <translation>给取出的格子标号，而不是给它的相邻格子标号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the second cell taken instead of the first</source>
        <translation>取出了第二个格子，而不是第一个</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the newest cell taken</source>
        <translation>取出了最新入队的格子</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the lowest cell taken</source>
        <translation>取出了坐标最小的格子</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a step to a cell that is no neighbour</source>
        <translation>走到了不相邻的格子</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a step to any smaller number rather than one less</source>
        <translation>走到了任意更小的值，而不是小 1 的值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path from the start by rising numbers</source>
        <translation>从起点沿递增的值找路径</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the whole file</source>
        <translation>整个文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not a trace: larger than %1 MB.</source>
        <extracomment>%1 is the largest size read, in megabytes.</extracomment>
        <translation>不是轨迹文件：大于 %1 MB。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a trace: not JSON: %1 at byte %2.</source>
        <extracomment>%1 is why the JSON parser stopped, %2 the byte where it did.</extracomment>
        <translation>不是轨迹文件：不是有效的 JSON（第 %2 字节处：%1）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a JSON object.</source>
        <extracomment>%1 is a place in the file, such as steps[3], or &quot;the whole file&quot;.</extracomment>
        <translation>%1 不是 JSON 对象。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is missing.</source>
        <translation>缺少 %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a list.</source>
        <translation>%1 不是列表。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a cell [x, y] of two whole numbers.</source>
        <translation>%1 不是由两个整数组成的格子 [x, y]。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 lies outside the field.</source>
        <translation>%1 在网格之外。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a whole number from %2 to %3.</source>
        <extracomment>%1 is a place in the file, %2 and %3 the lowest and highest number allowed.</extracomment>
        <translation>%1 不是 %2 到 %3 之间的整数。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not &quot;outside&quot;, &quot;wall&quot;, &quot;numbered&quot;, &quot;queued&quot; or &quot;refused&quot;.</source>
        <translation>%1 不是 &quot;outside&quot;、&quot;wall&quot;、&quot;numbered&quot;、&quot;queued&quot; 或 &quot;refused&quot;。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not the field&apos;s, %2: the trace is of another field.</source>
        <extracomment>%1 is &quot;start&quot; or &quot;end&quot;, %2 the field&apos;s cell.</extracomment>
        <translation>%1 与网格的 %2 不符：该轨迹属于另一个网格。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 gives %2, but the field&apos;s is %3: the trace is of another field.</source>
        <extracomment>%1 is a place in the file, %2 the size it gives, %3 the field&apos;s.</extracomment>
        <translation>%1 为 %2，但网格的是 %3：该轨迹属于另一个网格。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not a trace: %1</source>
        <extracomment>%1 says what is wrong where in the file.</extracomment>
        <translation>不是轨迹文件：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The trace is right: each of its %1 steps is the wave&apos;s.</source>
        <extracomment>%1 is the number of steps the trace holds.</extracomment>
        <translation>轨迹正确：它的全部 %1 步都与波的一致。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its numbers are the wave&apos;s.</source>
        <translation>它的值与波的一致。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It finds no path, and there is none.</source>
        <translation>它没有找到路径，而路径确实不存在。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its path is a shortest one.</source>
        <translation>它的路径是一条最短路径。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>step 0: queued %1; the wave starts by queuing %2</source>
        <extracomment>%1 lists the cells the trace queued first, %2 those the wave queues.</extracomment>
        <translation>第 0 步：放入队列的格子为 %1；波一开始放入队列的格子为 %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>step %1: took %2, which is not waiting in the queue; the wave takes %3</source>
        <extracomment>%1 is the step, %2 the cell the trace took, %3 the one the wave takes.</extracomment>
        <translation>第 %1 步：取出了 %2，但它不在队列中等待；波取出的是 %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>step %1: took %2 and queued %3; the wave queues %4</source>
        <extracomment>%1 is the step, %2 the cell taken, %3 the cells the trace queued, %4 the wave&apos;s.</extracomment>
        <translation>第 %1 步：取出了 %2，放入队列的格子为 %3；波放入队列的格子为 %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: queued %2; the wave queues the same cells in its neighbour order, %3</source>
        <translation>第 %1 步：放入队列的顺序为 %2；波按自己的相邻格子顺序放入同样的格子，顺序为 %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>step %1: gave %2 the number %3; the wave gives it %4</source>
        <extracomment>%1 is the step, %2 a cell, %3 the number the trace gave it, %4 the wave&apos;s.</extracomment>
        <translation>第 %1 步：把 %2 标为 %3；波把它标为 %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>step %1: took %2; the wave is already done there</source>
        <translation>第 %1 步：取出了 %2；此时波已经结束</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the trace ends after step %1; the wave goes on and takes %2</source>
        <extracomment>%1 is the last step the trace holds, %2 the cell the wave takes next.</extracomment>
        <translation>轨迹在第 %1 步后结束；波还会继续，取出 %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the numbers differ at %1: the trace has %2, the wave %3</source>
        <extracomment>%1 is a cell, %2 the number the trace gives it, %3 the wave&apos;s (-1 a wall, 0 a free cell).</extracomment>
        <translation>%1 处的值不同：轨迹中为 %2，波给出的是 %3</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+39"/>
        <source>Classroom</source>
        <translation>课堂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classroom field</source>
        <translation>课堂网格</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+133"/>
        <source>Cursor on %1.</source>
        <extracomment>%1 is what the keyboard&apos;s cell is, e.g. &quot;(5, 3): wave number 4, from (4, 2)&quot;.</extracomment>
        <translation>光标位于 %1。</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Edit mode: the field as it is being edited</source>
        <translation>编辑模式：正在编辑的网格</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No wave yet: Space takes the first step, Enter runs the wave</source>
        <translation>还没有波：按空格走第一步，按 Enter 运行波</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Step %1 of %2 · wave number %3 · %4</source>
        <extracomment>%1 the step the run stands at, %2 the last step of the whole run, %3 the number of the cell the step took, %4 how many cells wait, e.g. &quot;7 cells waiting&quot;.</extracomment>
        <translation>第 %1/%2 步 · 波数 %3 · %4</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Step %1 of %2 · the queue is empty: the wave is done</source>
        <extracomment>%1 the step the run stands at, %2 the last step of the whole run.</extracomment>
        <translation>第 %1/%2 步 · 队列已空：波已结束</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no cell waiting</source>
        <translation>没有格子在等待</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 cell waiting</source>
        <translation>1 个格子在等待</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cells waiting</source>
        <translation>%1 个格子在等待</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · P: pseudo-code · F5: close</source>
        <translation>空格：下一步 · Enter：运行波 · Home：回到初始步 · End：跳到结尾 · + − 或滚轮：缩放 · 拖动：移动 · F：适应窗口 · F11：全屏 · P：伪代码 · F5：关闭</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rule %1 · %2</source>
        <extracomment>%1 is a rule&apos;s short name, e.g. &quot;4&quot;, %2 the line of what the run stands at.</extracomment>
        <translation>规则 %1 · %2</translation>
    </message>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+1"/>
        <source>Queue, oldest first:</source>
        <translation>队列（最早入队的在前）：</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-13"/>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>taken %1</source>
        <extracomment>The cell the last step took from the queue, e.g. &quot;taken (3, 2)&quot;.</extracomment>
        <translation>已取出 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>… and %1 more</source>
        <extracomment>The waiting cells beyond those listed.</extracomment>
        <translation>……另有 %1 个</translation>
    </message>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+1"/>
        <source>Pseudo-code</source>
        <translation>伪代码</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wall</source>
        <translation>墙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>free</source>
        <translation>空闲格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>numbered by the wave</source>
        <translation>已被波标号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start</source>
        <translation>起点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end</source>
        <translation>终点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>path</source>
        <translation>路径</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cell just taken</source>
        <translation>刚取出的格子</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells just numbered</source>
        <translation>刚标号的格子</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+4"/>
        <source>The clipboard did not answer.</source>
        <translation>剪贴板没有响应。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/commandline.cpp" line="+737"/>
        <source>ripplewalk [options] [FILE]</source>
        <translation>ripplewalk [选项] [FILE]</translation>
    </message>
    <message>
        <location line="-320"/>
        <source>--generate needs a folder.</source>
        <translation>--generate 需要一个文件夹。</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>--count needs a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--count 需要 1 到 %1 之间的整数，而不是 &apos;%2&apos;。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--difficulty is easy, medium or hard, not &apos;%1&apos;.</source>
        <translation>--difficulty 应为 easy、medium 或 hard，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--seed needs a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.</source>
        <translation>--seed 需要 0 到 18446744073709551615 之间的整数，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--seed %1 with --count %2 would need seeds past 18446744073709551615.</source>
        <extracomment>%1 is the seed given, %2 the count of exercises.</extracomment>
        <translation>--seed %1 配合 --count %2 需要超过 18446744073709551615 的种子。</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>--worksheet writes a .pdf file, not &apos;%1&apos;.</source>
        <translation>--worksheet 只能写入 .pdf 文件，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--paper is a4 or letter, not &apos;%1&apos;.</source>
        <translation>--paper 应为 a4 或 letter，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--title needs a text.</source>
        <translation>--title 需要一段文字。</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>With --export, --animate or --compare: the picture&apos;s scale, 0.5 to 8 (1: %1 x %2 pixels; for --compare, a slide of %3 x %4).</source>
        <translation>与 --export、--animate 或 --compare 一起使用：
图片的缩放比例，0.5 到 8（为 1 时是 %1 x %2
像素；--compare 时为 %3 x %4 的幻灯片）。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>With --export or --animate: draw the Classroom window&apos;s readable look: large centred numbers, colours that survive grey print, column and row numbers; with --step or --animate, the step&apos;s rings.</source>
        <translation>与 --export 或 --animate 一起使用：按“课堂”窗口的
易读样式绘制：居中的大号数字、灰度打印仍可分辨的
颜色、列号和行号；配合 --step 或 --animate 时，
还画出该步的圆环。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --animate only.</source>
        <translation>--%1 只能与 --animate 一起使用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw the run over FILE frame by frame, as --export --step draws each step, without a window, to OUT: an animated .gif, an .mp4 video or a .pdf with a page per frame. The field as opened comes first, the path last.</source>
        <translation>不打开窗口，把在 FILE 上的运行逐帧绘制（每帧如同
--export --step 画出的那一步），写入 OUT：
动画 .gif、.mp4 视频或每帧一页的 .pdf。
第一帧是刚打开时的网格，最后一帧是路径。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --animate: a frame per step (step, when not given) or per wave number (wave).</source>
        <translation>与 --animate 一起使用：每步一帧（step，未给出时）
或每个值一帧（wave）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step|wave</source>
        <extracomment>The values themselves, which stay as they are.</extracomment>
        <translation>step|wave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --animate: begin at step N of the run (0: the start numbered) instead of the field as opened.</source>
        <translation>与 --animate 一起使用：从运行的第 N 步开始（0：
起点已标号），而不是从刚打开时的网格开始。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --animate: end at step M of the run instead of the path.</source>
        <translation>与 --animate 一起使用：在运行的第 M 步结束，
而不是在路径处结束。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --animate: how long a frame stays up, %1 to %2 milliseconds (400 when not given); the first and the last stay four times as long.</source>
        <translation>与 --animate 一起使用：每帧显示的时长，
%1 到 %2 毫秒（未给出时为 400）；
第一帧和最后一帧显示四倍时长。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <location line="+400"/>
        <source>Watch the wave algorithm find the shortest path on a grid.
Qt&apos;s own options, such as -platform and -style, are accepted too.</source>
        <translation>观看波算法在网格上寻找最短路径。
也接受 Qt 自身的选项，例如 -platform 和 -style。</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <location line="-348"/>
        <source>Run the wave over FILE to its end without a window and print the numbered field and the path.</source>
        <translation>不打开窗口，在 FILE 上把波运行到结束，
并输出标号后的网格和路径。</translation>
    </message>
    <message>
        <location line="-458"/>
        <source>
Examples:
  ripplewalk maze.field
      Opens the window with the field of maze.field.
  ripplewalk --solve maze.field
      Prints the numbered field and the path; --json prints them as JSON.
  ripplewalk --export wave.png --step 5 --scale 2 maze.field
      Draws the field after the start and 5 wave steps, at twice the size.
  ripplewalk --generate class --count 20 --difficulty hard --seed 12345
      Writes 20 hard exercise fields into the folder class.
  ripplewalk --worksheet class.pdf --count 20 --difficulty hard --seed 12345
      Writes the same 20 exercises as a PDF to print: the task pages, then the answers.
  ripplewalk --check-trace mine.json maze.field
      Checks the wave your own program printed, in the JSON of --solve --json --steps,
      step by step, and names the first difference and the known mistake it matches.

--solve and --export need no display. They end with 0 when done (--solve: a path was
found), 1 when there is no path (--solve, and --export with --run), and 2 when the
command line or the file was refused, the start or the end lies outside the field, or
the picture could not be written. --generate ends with 0 once every file is written,
and 2 when the command line was refused or the folder could not be written;
--worksheet with 0 once the PDF is written, and 2 when the command line was refused or
the PDF could not be written. --check-trace ends with 0 when the trace is right, 1 when
it differs, and 2 when the command line, the field or the trace was refused.
</source>
        <translation>
示例：
  ripplewalk maze.field
      打开窗口，显示 maze.field 中的网格。
  ripplewalk --solve maze.field
      输出标号后的网格和路径；加上 --json 则以 JSON 格式输出。
  ripplewalk --export wave.png --step 5 --scale 2 maze.field
      绘制初始步及其后 5 步波之后的网格，尺寸放大到两倍。
  ripplewalk --generate class --count 20 --difficulty hard --seed 12345
      在文件夹 class 中写入 20 个困难的练习网格。
  ripplewalk --worksheet class.pdf --count 20 --difficulty hard --seed 12345
      把同样的 20 道习题写成可打印的 PDF：先是题目页，然后是答案页。
  ripplewalk --check-trace mine.json maze.field
      逐步检查你自己的程序以 --solve --json --steps 的 JSON 格式输出的波，
      指出第一个不同之处及其对应的已知错误。

--solve 和 --export 无需图形界面。完成时退出码为 0（--solve：找到了路径）；
没有路径时为 1（--solve，以及带 --run 的 --export）；命令行或文件被拒绝、
起点或终点在网格之外、或图片无法写入时为 2。--generate 在写完所有文件后
退出码为 0，命令行被拒绝或文件夹无法写入时为 2；--worksheet 在写完 PDF 后
退出码为 0，命令行被拒绝或 PDF 无法写入时为 2。--check-trace 在轨迹
正确时退出码为 0，有不同时为 1，命令行、网格或轨迹被拒绝时为 2。
</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>--animate writes a .gif, an .mp4 or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--animate 只能写入 .gif、.mp4 或 .pdf 文件，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--frames is step or wave, not &apos;%1&apos;.</source>
        <translation>--frames 应为 step 或 wave，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--from needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--from 需要一个不小于 0 的整数，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--to needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--to 需要一个不小于 0 的整数，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--from %1 comes after --to %2.</source>
        <extracomment>%1 is the first step asked for, %2 the last.</extracomment>
        <translation>--from %1 在 --to %2 之后。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--delay needs a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--delay 需要 %1 到 %2 之间的整数毫秒数，而不是 &apos;%3&apos;。</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>--check-trace needs a trace file.</source>
        <translation>--check-trace 需要一个轨迹文件。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>With --solve, --export, --animate, --generate, --worksheet or --check-trace: run the wave by RULE, one of %1 (8 when not given).</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated.</extracomment>
        <translation>与 --solve、--export、--animate、--generate、
--worksheet 或 --check-trace 一起使用：
按规则 RULE 运行波，RULE 为以下之一：
%1（未给出时为 8）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 goes with --solve, --export, --animate, --generate, --worksheet or --check-trace only.</source>
        <translation>--%1 只能与 --solve、--export、--animate、--generate、--worksheet 或 --check-trace 一起使用。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With --solve: print one JSON object instead.</source>
        <translation>与 --solve 一起使用：改为输出一个 JSON 对象。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --solve: tell every step of the wave and of the path in words, or add them to the JSON as &quot;steps&quot;.</source>
        <translation>与 --solve 一起使用：用文字讲述波和路径的每一步，
或将其作为 &quot;steps&quot; 加入 JSON。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --export, --animate or --compare only.</source>
        <translation>--%1 只能与 --export、--animate 或 --compare 一起使用。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 goes with --export or --animate only.</source>
        <translation>--%1 只能与 --export 或 --animate 一起使用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw the field of FILE as the window&apos;s field view does, without a window, to OUT: a .png, .svg or .pdf file.</source>
        <translation>不打开窗口，按窗口中网格的样子绘制 FILE 的网格，
写入 OUT：.png、.svg 或 .pdf 文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+44"/>
        <location line="+50"/>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>With --export: run the wave to its end and trace the path first.</source>
        <translation>与 --export 一起使用：先把波运行到结束并回溯路径。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --export: show the field after the start and N wave steps, as N + 1 presses of Next Step leave it.</source>
        <translation>与 --export 一起使用：显示初始步后再走 N 步波的网格，
即按 N + 1 次“下一步”后的样子。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+46"/>
        <location line="+46"/>
        <location line="+15"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+83"/>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Write new exercise fields into the folder DIR, made from a seed; the same options always write the same files.</source>
        <translation>根据种子生成新的练习网格并写入文件夹 DIR；
相同的选项总是写出相同的文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>With --generate or --worksheet: how many fields, 1 to 1000 (1 when not given).</source>
        <translation>与 --generate 或 --worksheet 一起使用：网格的数量，
1 到 1000（未给出时为 1）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --generate or --worksheet: easy (when not given), medium or hard.</source>
        <translation>与 --generate 或 --worksheet 一起使用：
easy（未给出时）、medium 或 hard。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --generate or --worksheet: the seed of the first field, a whole number from 0 to 18446744073709551615; the next fields take the next seeds. Drawn from the clock and printed when not given.</source>
        <translation>与 --generate 或 --worksheet 一起使用：首个网格的种子，
0 到 18446744073709551615 之间的整数；
之后的网格依次使用后面的种子。未给出时取自时钟并输出。</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>--worksheet cannot be used with --%1.</source>
        <translation>--worksheet 不能与 --%1 一起使用。</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>--%1 goes with --generate or --worksheet only.</source>
        <translation>--%1 只能与 --generate 或 --worksheet 一起使用。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>--%1 goes with --worksheet only.</source>
        <translation>--%1 只能与 --worksheet 一起使用。</translation>
    </message>
    <message>
        <location line="+258"/>
        <source>--%1 takes no FILE, but &apos;%2&apos; was given.</source>
        <translation>--%1 不接受 FILE，但给出了 &apos;%2&apos;。</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Usage: %1
       %2
       %3
       %4
       %5
</source>
        <translation>用法: %1
      %2
      %3
      %4
      %5
</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowsystemtexts.cpp" line="+25"/>
        <source>cannot open the window: Qt has no platform &quot;%1&quot;</source>
        <translation>无法打开窗口：Qt 没有平台“%1”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot open the window: Qt has no platform &quot;%1&quot; (installed: %2)</source>
        <extracomment>%1 is the platform asked for, %2 those Qt has, as Qt lists them.</extracomment>
        <translation>无法打开窗口：Qt 没有平台“%1”（已安装：%2）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot open the window: the window system could not start: %1</source>
        <extracomment>%1 is what Qt said, in English.</extracomment>
        <translation>无法打开窗口：窗口系统无法启动：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot open the window: Qt&apos;s platform &quot;%1&quot; could not start: %2</source>
        <extracomment>%1 is the platform asked for, such as eglfs; %2 what Qt said, in English.</extracomment>
        <translation>无法打开窗口：Qt 的平台“%1”无法启动：%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot open the window: no display could be reached (see DISPLAY and WAYLAND_DISPLAY); --solve and --export need no display</source>
        <translation>无法打开窗口：无法连接到任何显示（见 DISPLAY 和 WAYLAND_DISPLAY）；--solve 和 --export 不需要显示</translation>
    </message>
    <message>
        <location filename="../cli/commandline.cpp" line="-226"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Show the program in the language CODE (such as de, fr or zh_CN; en for English) instead of the desktop&apos;s.</source>
        <translation>以语言 CODE（如 de、fr 或 zh_CN；en 为英语）
显示程序，而不使用桌面的语言。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location line="-189"/>
        <source>Write the exercises that --generate would make as a PDF for a class to OUT.pdf: a task page for each, then an answer page for each.</source>
        <translation>把 --generate 会生成的习题写成供课堂使用的 PDF 文件
OUT.pdf：先是每道题的题目页，然后是每道题的答案页。</translation>
    </message>
    <message>
        <location line="-654"/>
        <source>
Windows and keys (each key shows and hides its window, from every window):
  F2  Practice: mark the cells the next step numbers, and the step grades the marks.
  F3  The wave&apos;s tree, drawn in the field.
  F4  Steps: the algorithm in pseudo-code and words; Ctrl++, Ctrl+- and Ctrl+0 zoom them.
  F5  Classroom: the field large for a projector. Space: Next Step, Enter: Process Wave,
      Home and End: to the seeding and to the end, + and -: zoom, F: fit, P: the
      pseudo-code, F11: full screen.
  F6  Compare: the field run by two to four rules side by side, with the Classroom&apos;s
      keys but P.
</source>
        <translation>
窗口与按键（每个键在任何窗口中都能显示或隐藏它的窗口）：
  F2  练习：标出下一步要标号的格子，这一步会给标记评分。
  F3  波的树，画在网格中。
  F4  步骤：用伪代码和文字说明算法；Ctrl++、Ctrl+- 和 Ctrl+0 缩放它们。
  F5  课堂：为投影仪放大显示网格。空格：下一步，Enter：运行波，
      Home 和 End：回到初始步和跳到结尾，+ 和 -：缩放，F：适应窗口，
      P：伪代码，F11：全屏。
  F6  比较：按两到四种规则并排显示网格，按键与课堂相同（P 除外）。
</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>--rule takes one of %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated; %2 is the name given.</extracomment>
        <translation>--rule 应为 %1 之一，而不是 &apos;%2&apos;。</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>--compare writes a .png, an .svg or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--compare 只能写入 .png、.svg 或 .pdf 文件，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--compare needs --rules.</source>
        <translation>--compare 需要 --rules。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--rules takes names from %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated; %2 is the name given.</extracomment>
        <translation>--rules 中的名称应取自 %1，而不是 &apos;%2&apos;。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--rules names two to four rules separated by commas, not &apos;%1&apos;.</source>
        <translation>--rules 应为两到四个用逗号分隔的规则名，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>RULE</source>
        <translation>RULE</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>--%1 goes with --export or --compare only.</source>
        <translation>--%1 只能与 --export 或 --compare 一起使用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw FILE run by several rules side by side for a slide, without a window, to OUT: a .png, .svg or .pdf file, each pane with its figures.</source>
        <translation>不打开窗口，把 FILE 按几种规则运行的结果
并排画成幻灯片，写入 OUT：.png、.svg 或 .pdf 文件，
每个窗格附带各自的数据。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --compare: the panes&apos; rules, two to four rule names separated by commas; the cells where a pane&apos;s numbers differ from the first pane&apos;s are marked.</source>
        <translation>与 --compare 一起使用：各窗格的规则，两到四个
用逗号分隔的规则名；某个窗格中值与第一个窗格
不同的格子会被标出。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>R1,R2</source>
        <translation>R1,R2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--%1 goes with --compare only.</source>
        <translation>--%1 只能与 --compare 一起使用。</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OUT.pdf</source>
        <translation>OUT.pdf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With --worksheet: the paper, a4 (when not given) or letter.</source>
        <translation>与 --worksheet 一起使用：纸张大小，
a4（未给出时）或 letter。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --worksheet: the title over every page.</source>
        <translation>与 --worksheet 一起使用：印在每页顶部的标题。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check TRACE.json, a wave that your own program printed in the JSON of --solve --json --steps, against the wave over FILE: the first step that differs and the known mistake it matches.</source>
        <translation>检查 TRACE.json：它是你自己的程序按
--solve --json --steps 的 JSON 格式输出的波，
将其与在 FILE 上运行的波对照，指出第一个不同的
步骤及其对应的已知错误。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>TRACE.json</source>
        <translation>TRACE.json</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>ripplewalk --solve [--rule RULE] [--json] [--steps] FILE</source>
        <translation>ripplewalk --solve [--rule RULE] [--json] [--steps] FILE</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ripplewalk --export OUT [--rule RULE] [--run | --step N] [--scale F] [--classroom] FILE</source>
        <translation>ripplewalk --export OUT [--rule RULE] [--run | --step N] [--scale F] [--classroom] FILE</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ripplewalk --compare OUT --rules R1,R2[,R3,R4] [--run | --step N] [--scale F] FILE</source>
        <translation>ripplewalk --compare OUT --rules R1,R2[,R3,R4] [--run | --step N] [--scale F] FILE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--compare cannot be used with --%1.</source>
        <translation>--compare 不能与 --%1 一起使用。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] [--delay MS] [--scale F] [--classroom] FILE</source>
        <translation>ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] [--delay MS] [--scale F] [--classroom] FILE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--animate cannot be used with --%1.</source>
        <translation>--animate 不能与 --%1 一起使用。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ripplewalk --generate DIR [--rule RULE] [--count N] [--difficulty easy|medium|hard] [--seed S]</source>
        <translation>ripplewalk --generate DIR [--rule RULE] [--count N] [--difficulty easy|medium|hard] [--seed S]</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ripplewalk --worksheet OUT.pdf [--rule RULE] [--count N] [--difficulty easy|medium|hard] [--seed S] [--paper a4|letter] [--title TEXT]</source>
        <translation>ripplewalk --worksheet OUT.pdf [--rule RULE] [--count N] [--difficulty easy|medium|hard] [--seed S] [--paper a4|letter] [--title TEXT]</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ripplewalk --check-trace TRACE.json [--rule RULE] FILE</source>
        <translation>ripplewalk --check-trace TRACE.json [--rule RULE] FILE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--check-trace cannot be used with --%1.</source>
        <translation>--check-trace 不能与 --%1 一起使用。</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A field file: opened once the window is shown, or solved or drawn.</source>
        <translation>网格文件：在窗口显示后打开，或用于求解或绘制。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--language takes one of %1, not &apos;%2&apos;.</source>
        <translation>--language 应为 %1 之一，而不是 &apos;%2&apos;。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one FILE can be opened; %1 were given: &apos;%2&apos;.</source>
        <translation>只能打开一个 FILE，但给出了 %1 个：&apos;%2&apos;。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;, &apos;</source>
        <translation>&apos;, &apos;</translation>
    </message>
    <message>
        <location line="-329"/>
        <source>--solve and --export cannot be used together.</source>
        <translation>--solve 和 --export 不能同时使用。</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>--json goes with --solve only.</source>
        <translation>--json 只能与 --solve 一起使用。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--steps goes with --solve only.</source>
        <translation>--steps 只能与 --solve 一起使用。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --export only.</source>
        <translation>--%1 只能与 --export 一起使用。</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>--%1 was given more than once.</source>
        <translation>--%1 被给出了不止一次。</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>--generate cannot be used with --%1.</source>
        <translation>--generate 不能与 --%1 一起使用。</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+13"/>
        <source>--run and --step cannot be used together.</source>
        <translation>--run 和 --step 不能同时使用。</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>--%1 needs a FILE.</source>
        <translation>--%1 需要一个 FILE。</translation>
    </message>
    <message>
        <location line="-655"/>
        <source>--export writes a .png, an .svg or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--export 只能写入 .png、.svg 或 .pdf 文件，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--step needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--step 需要一个不小于 0 的整数，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>--scale needs a number from 0.5 to 8, not &apos;%1&apos;.</source>
        <translation>--scale 需要 0.5 到 8 之间的数，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <location line="+839"/>
        <source>
Usage: </source>
        <translation>
用法: </translation>
    </message>
    <message>
        <location filename="../cli/headless.cpp" line="+103"/>
        <source>seed: %1</source>
        <extracomment>The seed drawn from the clock, printed before the files&apos; names or once the worksheet is written.</extracomment>
        <translation>种子：%1</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>cannot make the folder.</source>
        <translation>无法创建文件夹。</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <location filename="../ui/companions/comparewindow.cpp" line="+31"/>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panes:</source>
        <translation>窗格：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared fields</source>
        <translation>参与比较的网格</translation>
    </message>
    <message>
        <location filename="../ui/texts/comparetexts.cpp" line="+20"/>
        <location line="+6"/>
        <source>%1 of %2</source>
        <extracomment>A figure so far of the same figure at the end of the run, e.g. &quot;12 of 40&quot;.
----------
A figure the run has none of yet.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>path %1</source>
        <translation>路径 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path</source>
        <translation>无路径</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · steps %2 · cells numbered %3 · longest queue %4 · end&apos;s number %5 · %6</source>
        <extracomment>Under a pane: %1 the rule, then the figures: steps, cells numbered, the longest queue, the end&apos;s number, and %6 the path (&quot;path 12 of 15&quot; or &quot;no path&quot;).</extracomment>
        <translation>%1 · 步数 %2 · 已标号格子 %3 · 最长队列 %4 · 终点的值 %5 · %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rule of pane %1</source>
        <extracomment>A screen reader&apos;s name of the rule choice of a pane, e.g. &quot;Rule of pane 2&quot;.</extracomment>
        <translation>窗格 %1 的规则</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pane 1: %1, the program&apos;s rule</source>
        <extracomment>The first pane&apos;s rule, which cannot be changed, e.g. &quot;Pane 1: 8, the program&apos;s rule&quot;.</extracomment>
        <translation>窗格 1：%1，程序自身的规则</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hatched corners: the number differs from the first pane&apos;s. Underlined: numbered by the wave from the end. “12 of 40”: 12 so far, 40 at the end of the run.</source>
        <translation>斜线角：该格的值与第一个窗格不同。下划线：由从终点出发的波标号。“12 / 40”：目前为 12，运行结束时为 40。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · Ctrl+C: copy · F6: close</source>
        <translation>空格：下一步 · Enter：运行波 · Home：回到初始步 · End：跳到结尾 · + − 或滚轮：缩放 · 拖动：移动 · F：适应窗口 · F11：全屏 · Ctrl+C：复制 · F6：关闭</translation>
    </message>
</context>
<context>
    <name>ExportAnimationDialog</name>
    <message>
        <location filename="../cli/exportdialog.cpp" line="+331"/>
        <source>Animated GIF</source>
        <translation>GIF 动画</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP4 video</source>
        <translation>MP4 视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF, a page per frame</source>
        <translation>PDF，每帧一页</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+165"/>
        <source>Export Animation</source>
        <translation>导出动画</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>One per step</source>
        <translation>每步一帧</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One per wave number</source>
        <translation>每个值一帧</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>First frame</source>
        <translation>第一帧</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Format:</source>
        <translation>格式(&amp;F)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Look:</source>
        <translation>外观(&amp;L)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;rames:</source>
        <translation>帧(&amp;R)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delay:</source>
        <translation>帧延迟(&amp;D)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;cale:</source>
        <translation>缩放(&amp;C)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="+29"/>
        <source>Writing the animation…</source>
        <translation>正在写入动画…</translation>
    </message>
</context>
<context>
    <name>ExportPictureDialog</name>
    <message>
        <location filename="../cli/exportdialog.cpp" line="-485"/>
        <source>PNG picture</source>
        <translation>PNG 图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing</source>
        <translation>SVG 矢量图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+467"/>
        <source>Export Picture</source>
        <translation>导出图片</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+265"/>
        <source>As in the window</source>
        <translation>与窗口中相同</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+265"/>
        <source>Classroom, readable</source>
        <translation>课堂（易读）</translation>
    </message>
    <message>
        <location line="-262"/>
        <source>As shown &amp;now</source>
        <translation>当前显示的样子(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After s&amp;tep</source>
        <translation>指定步之后(&amp;T)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;whole run with its path</source>
        <translation>完整运行及其路径(&amp;W)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step</source>
        <translation>步</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Format:</source>
        <translation>格式(&amp;F)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Look:</source>
        <translation>外观(&amp;L)：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shows:</source>
        <translation>显示内容：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;cale:</source>
        <translation>缩放(&amp;C)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="-17"/>
        <source>The picture as it will be written, made smaller to fit.</source>
        <translation>将要写入的图片，已缩小以适应显示区域。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be written to %1. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason, a sentence of its own.</extracomment>
        <translation>无法将图片写入 %1。%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>of %1</source>
        <extracomment>%1 is the number of the run&apos;s last step.</extracomment>
        <translation>/ %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 × %2 pixels</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>%1 × %2 像素</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-447"/>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File access denied</source>
        <translation>文件访问被拒绝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read beyond end of file</source>
        <translation>读取超出文件末尾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid numeric input</source>
        <translation>无效的数字输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large to be a field file</source>
        <translation>文件太大，不可能是网格文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I/O error %1</source>
        <extracomment>A file error without words of its own; %1 is its number.</extracomment>
        <translation>I/O 错误 %1</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <location filename="../cli/headless.cpp" line="-17"/>
        <source>Ripplewalk field</source>
        <extracomment>The title of an exported SVG drawing.</extracomment>
        <translation>Ripplewalk 网格</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the picture could not be made.</source>
        <translation>无法生成图片。</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written, such as &quot;Disk full.&quot;</extracomment>
        <translation>无法写入 &apos;%1&apos;：%2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the animation could not be made.</source>
        <translation>无法生成动画。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frame %1 of %2</source>
        <extracomment>%1 frames of %2 have been drawn and written.</extracomment>
        <translation>第 %1/%2 帧</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(%1, %2) holds %3 from the file, not a number the wave gave; the path cannot be traced through it.</source>
        <extracomment>%1 and %2 are the cell&apos;s column and row, %3 the number the field file put there.</extracomment>
        <translation>(%1, %2) 的值 %3 来自文件，不是波标出的数；路径无法经由它回溯。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>path:</source>
        <extracomment>Before the cells of the path, from the start to the end, each as &quot;(x, y)&quot;.</extracomment>
        <translation>路径：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>length: %1</source>
        <extracomment>After the path: %1 is its number of steps.</extracomment>
        <translation>长度：%1</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is why, such as &quot;Disk full.&quot;</extracomment>
        <translation>无法写入标准输出：%1</translation>
    </message>
</context>
<context>
    <name>LessonMenu</name>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="+58"/>
        <source>&amp;Maze</source>
        <translation>迷宫(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Spiral</source>
        <translation>螺旋(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rooms and doors</source>
        <translation>房间和门(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Two equal paths</source>
        <translation>两条等长的路径(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Diagonal between walls</source>
        <translation>两堵墙之间的斜向一步(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Unreachable end</source>
        <translation>无法到达的终点(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Largest open field</source>
        <translation>最大的空旷网格(&amp;L)</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>&amp;Lesson</source>
        <translation>课程(&amp;L)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Practice</source>
        <translation>练习(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tree</source>
        <translation>树(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Steps</source>
        <translation>步骤(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Classroom</source>
        <translation>课堂(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co&amp;mpare</source>
        <translation>比较(&amp;M)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Examples</source>
        <translation>示例(&amp;E)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export P&amp;icture…</source>
        <translation>导出图片(&amp;I)…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export &amp;Animation…</source>
        <translation>导出动画(&amp;A)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Worksheet…</source>
        <translation>练习单(&amp;W)…</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="-27"/>
        <source>No example fields were found in %1.</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>在 %1 中没有找到示例网格。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="-245"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Field</source>
        <translation>网格</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pathfinding Controls</source>
        <translation>寻路控制</translation>
    </message>
    <message>
        <location filename="../ui/session/runcontrol.cpp" line="+7"/>
        <location filename="../ui/shell/mainlayout.cpp" line="+3"/>
        <source>Process Wave</source>
        <translation>运行波</translation>
    </message>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="+1"/>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hilight Path</source>
        <translation>高亮路径</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Contorls:</source>
        <translation>编辑控制：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toggle Edit Mode</source>
        <translation>切换编辑模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Walls</source>
        <translation>编辑墙</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Field</source>
        <translation>清空网格</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Start</source>
        <translation>设置起点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set End</source>
        <translation>设置终点</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <location filename="../ui/session/runcontrol.cpp" line="+1"/>
        <source>Pause Wave</source>
        <translation>暂停波</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+40"/>
        <source>Ripplewalk algorithm</source>
        <translation>Ripplewalk 算法</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+206"/>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice field</source>
        <translation>练习网格</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ask &amp;why now and then</source>
        <translation>不时提问“为什么”(&amp;W)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Why?</source>
        <translation>为什么？</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Check my program&apos;s t&amp;race…</source>
        <translation>检查我的程序输出的轨迹(&amp;R)…</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+200"/>
        <source>Cells &amp;numbered next</source>
        <translation>下一步标号的格子(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cell &amp;taken next</source>
        <translation>下一步取出的格子(&amp;T)</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="-32"/>
        <source>C&amp;lear Score</source>
        <translation>清除得分(&amp;L)</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-220"/>
        <source>%1: %2 answered, %3 without a mistake; %4 right, %5 missed, %6 wrong.</source>
        <extracomment>A line of the practice score: %1 is &quot;This run&quot; or &quot;All runs&quot;, then counts of answers.</extracomment>
        <translation>%1：回答 %2 次，%3 次无错；选对 %4 格，漏选 %5 格，错选 %6 格。</translation>
    </message>
    <message>
        <location line="+229"/>
        <source>Practice works in view mode: press Toggle Edit Mode to go on.</source>
        <translation>练习在查看模式下进行：请按“切换编辑模式”继续。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wave is running, so marks would be overtaken: pause it, or let it finish, to make guesses.</source>
        <translation>波正在运行，标记会被它赶超：请先暂停或等它结束，再进行猜测。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mark the cells of the shortest path between the start and the end, then press Hilight Path.</source>
        <translation>标出起点和终点之间最短路径上的格子，然后按“高亮路径”。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark the cell that the first press of Next Step puts in the queue, then press Next Step.</source>
        <translation>标出第一次按“下一步”时放入队列的格子，然后按“下一步”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark the one cell the next step takes from the queue, then press Next Step or Ctrl+Y.</source>
        <translation>标出下一步将从队列中取出的那一个格子，然后按“下一步”或 Ctrl+Y。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark the cell that the first press of Next Step numbers, then press Next Step.</source>
        <translation>标出第一次按“下一步”时标号的格子，然后按“下一步”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark every cell the next step numbers (none, if it numbers none), then press Next Step or Ctrl+Y.</source>
        <translation>标出下一步将标号的所有格子（若它不标号任何格子，则一个也不标），然后按“下一步”或 Ctrl+Y。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click a cell, or press Space on it, to mark or unmark it.</source>
        <translation>单击格子，或在格子上按空格键，即可标记或取消标记。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 of %2 cells, %3 wrong.</source>
        <extracomment>How an answer went: %1 cells guessed right of %2 asked, %3 guesses wrong.</extracomment>
        <translation>%2 个格子中对了 %1 个，错了 %3 个。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seeding:</source>
        <translation>初始步：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first press puts the start in the queue; the next one takes it.</source>
        <translation>第一次按下把起点放入队列；下一次按下把它取出。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first press numbers the start 1 and puts it in the queue.</source>
        <translation>第一次按下把起点标为 1 并放入队列。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step %1:</source>
        <extracomment>%1 is the wave step&apos;s number.</extracomment>
        <translation>第 %1 步：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wave takes the oldest cell, the first in the queue: %1.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>波取出最早入队的格子，即队首的格子：%1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It took %1 from the queue, which had no free neighbour left.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>它从队列中取出 %1，这个格子已没有空闲的相邻格子。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It took %1 from the queue and numbered its free neighbours.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>它从队列中取出 %1，并为其空闲的相邻格子标号。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last step:</source>
        <translation>最后一步：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The queue was empty, so the wave is done.</source>
        <translation>队列已空，所以波已结束。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From the end it goes to a neighbour holding one less; of equal ones, the first in the order left, up, down, right.</source>
        <translation>从终点出发，每次走到值小 1 的相邻格子；有多个时，取按左、上、下、右顺序的第一个。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From the end it goes to a neighbour holding one less; of equal ones, the column to the left comes first, then the upper cell.</source>
        <translation>从终点出发，每次走到值小 1 的相邻格子；有多个时，左边的列优先，其次是上方的格子。</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The wave never reached the end, so there is no path.</source>
        <translation>波没有到达终点，所以没有路径。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2 %3</source>
        <extracomment>A graded answer: %1 names it (&quot;Step 6:&quot;), %2 is the score, %3 why the answer is so.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your marks are no path: no cell lies between the start and the end.</source>
        <translation>你的标记不是一条路径：起点和终点之间没有格子。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your marks are no path: %1 holds %2, but the cells between the start and the end hold 2 to %3.</source>
        <extracomment>%1 is a marked cell, %2 its wave number, %3 the end&apos;s wave number less one.</extracomment>
        <translation>你的标记不是一条路径：%1 的值为 %2，但起点和终点之间的格子的值是 2 到 %3。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your marks are no path: %1 and %2 both hold %3, and a path passes each number once.</source>
        <extracomment>%1 and %2 are two marked cells, %3 the wave number both hold.</extracomment>
        <translation>你的标记不是一条路径：%1 和 %2 的值都是 %3，而路径对每个值只经过一次。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your marks are no path: none of them holds %1, and a path passes every number from the start&apos;s 1 to the end&apos;s %2.</source>
        <extracomment>%1 is a wave number no mark holds, %2 the end&apos;s wave number.</extracomment>
        <translation>你的标记不是一条路径：没有一个标记的值为 %1，而路径要经过从起点的 1 到终点的 %2 的每一个值。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your marks are no path: %1, holding %2, and %3, holding %4, are not neighbours.</source>
        <extracomment>%1 is a cell and %2 its wave number, %3 the cell holding one less and %4 its number; either may be the start or the end.</extracomment>
        <translation>你的标记不是一条路径：值为 %2 的 %1 和值为 %4 的 %3 不相邻。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This run</source>
        <translation>本次运行</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All runs</source>
        <translation>全部运行</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No answer graded yet.</source>
        <translation>还没有已评分的回答。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Practice: %1</source>
        <extracomment>What a screen reader hears of the field after the cell; %1 is the last report.</extracomment>
        <translation>练习：%1</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+24"/>
        <source>%1: the main window&apos;s rule.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 8: the eight neighbours, the column to the left first&quot;.</extracomment>
        <translation>%1。这是主窗口的规则。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. The field beside shows its run, step for step with the main window&apos;s; mark your guesses there.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 4: the four side neighbours: left, up, down, right&quot;.</extracomment>
        <translation>%1。旁边的网格按该规则运行，与主窗口同步逐步进行；请在那里标出你的猜测。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yours is another shortest path; the field beside draws the one that the %1 rule&apos;s neighbour order picks first.</source>
        <extracomment>%1 is a rule&apos;s short name, e.g. &quot;4&quot;.</extracomment>
        <translation>你的路径是另一条最短路径；旁边的网格画出的是规则 %1 的相邻顺序最先选中的那条。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You marked the four side neighbours only: the wave numbers the diagonal ones too.</source>
        <translation>你只标出了四个边相邻的格子：波也会为斜向相邻的格子标号。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You marked the four side neighbours only: the wave numbers the diagonal ones too, %1.</source>
        <extracomment>%1 lists the diagonal neighbours left out, e.g. &quot;(1, 1) and (3, 3)&quot;.</extracomment>
        <translation>你只标出了四个边相邻的格子：波也会为斜向相邻的格子 %1 标号。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You marked the neighbours of %1, the newest cell in the queue: the wave takes the oldest, %2, and numbers its neighbours.</source>
        <extracomment>%1 is the newest waiting cell, %2 the oldest, which the wave takes.</extracomment>
        <translation>你标出的是队列中最新入队的格子 %1 的相邻格子：波取出的是最早入队的 %2，并为它的相邻格子标号。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You marked the neighbours of %1, the second cell in the queue: the wave takes the first, %2, and numbers its neighbours.</source>
        <extracomment>%1 is the second waiting cell, %2 the first, which the wave takes.</extracomment>
        <translation>你标出的是队列中第二个格子 %1 的相邻格子：波取出的是第一个格子 %2，并为它的相邻格子标号。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 already holds %2: the wave skips it.</source>
        <extracomment>%1 is a marked cell, %2 the number it holds already.</extracomment>
        <translation>%1 已有值 %2：波会跳过它。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already hold numbers: the wave skips them.</source>
        <extracomment>%1 lists marked cells that hold numbers already, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>%1 都已有值：波会跳过它们。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a wall: the wave never numbers it.</source>
        <extracomment>%1 is a marked wall.</extracomment>
        <translation>%1 是墙：波从不为它标号。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 are walls: the wave never numbers them.</source>
        <extracomment>%1 lists marked walls, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>%1 都是墙：波从不为它们标号。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You marked %1, the cell the step takes from the queue: it holds %2 already, and the wave numbers its free neighbours, not the cell itself.</source>
        <extracomment>%1 is the cell the step takes from the queue, %2 the number it holds.</extracomment>
        <translation>你标出了 %1，即这一步从队列中取出的格子：它已有值 %2，波为它空闲的相邻格子标号，而不是为它自己标号。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You marked %1, the newest cell in the queue: the wave takes the oldest, %2.</source>
        <extracomment>%1 is the marked cell, the newest in the queue; %2 the oldest, which the wave takes.</extracomment>
        <translation>你标出了 %1，即队列中最新入队的格子：波取出的是最早入队的 %2。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You marked %1, the waiting cell with the smallest coordinates: the wave takes the oldest in the queue, %2.</source>
        <extracomment>%1 is the marked cell, the waiting one with the smallest column and row; %2 the oldest in the queue, which the wave takes.</extracomment>
        <translation>你标出了 %1，即等待的格子中坐标最小的那个：波取出的是队列中最早入队的 %2。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2 are not neighbours: each step of a path goes to a neighbour.</source>
        <extracomment>%1 and %2 are two cells of the marked path, holding numbers one apart.</extracomment>
        <translation>%1 和 %2 不相邻：路径的每一步都走到相邻格子。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From %1, holding %2, your path goes to %3, holding %4: each step goes to a neighbour holding one less.</source>
        <extracomment>%1 is a cell of the path and %2 its number, %3 the cell the marks go to next and %4 its number.</extracomment>
        <translation>你的路径从值为 %2 的 %1 走到了值为 %4 的 %3：每一步都应走到值小 1 的相邻格子。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You followed rising numbers from the start: %1 lies on no shortest path. Trace from the end, each step to a neighbour holding one less.</source>
        <extracomment>%1 is a marked cell that lies on no shortest path.</extracomment>
        <translation>你从起点出发沿着递增的值走：%1 不在任何最短路径上。请从终点开始回溯，每一步走到值小 1 的相邻格子。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You followed rising numbers from the start: %1 lie on no shortest path. Trace from the end, each step to a neighbour holding one less.</source>
        <extracomment>%1 lists marked cells that lie on no shortest path, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>你从起点出发沿着递增的值走：%1 都不在任何最短路径上。请从终点开始回溯，每一步走到值小 1 的相邻格子。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>once</source>
        <translation>1 次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>twice</source>
        <translation>2 次</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 times</source>
        <translation>%1 次</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2</source>
        <extracomment>One mistake in the score: %1 how often, %2 its short name, e.g. &quot;twice: the diagonals forgotten&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mistakes named: %1.</source>
        <extracomment>The mistakes named in the session, e.g. &quot;twice: the diagonals forgotten; once: a wall numbered&quot;.</extracomment>
        <translation>已指出的错误：%1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Why does %1 get %2?</source>
        <extracomment>%1 is a cell the last step numbered, %2 its number.</extracomment>
        <translation>为什么 %1 被标为 %2？</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its neighbour %1, which the wave took, holds %2</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the cell the step took, %2 its number.</extracomment>
        <translation>它的相邻格子 %1 被波取出，其值为 %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is %1 cells from the start in a straight line</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the number asked about.</extracomment>
        <translation>它沿直线距起点 %1 个格子</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it was number %1 of the cells queued</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the cell&apos;s place in the order of queuing.</extracomment>
        <translation>它是第 %1 个放入队列的格子</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right. %1</source>
        <extracomment>%1 is the Steps window&apos;s words for the step.</extracomment>
        <translation>正确。%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not that one. %1</source>
        <extracomment>%1 is the Steps window&apos;s words for the step.</extracomment>
        <translation>不是这个。%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <comment>a trace file refused</comment>
        <extracomment>%1 is the trace file&apos;s name, %2 why it was refused, e.g. &quot;mine.json: not a trace: …&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../ui/shell/dialogs.cpp" line="+64"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <location filename="../ui/texts/steptext.cpp" line="+28"/>
        <source>%1 is a wall</source>
        <extracomment>%1 is a cell, e.g. &quot;(3, 1)&quot;.</extracomment>
        <translation>%1 是墙</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, which the wave never enters</source>
        <extracomment>A value other than -1 below 0, which a field file gave. %1 is a cell, %2 the value.</extracomment>
        <translation>%1 的值为 %2，波不会进入</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds %2 from the other wave: the waves meet here</source>
        <extracomment>Waves from the start and from the end: %1 is a cell the other wave numbered, %2 its number, counted from that wave&apos;s own end.</extracomment>
        <translation>%1 在另一个波中的值为 %2：两个波在这里相遇</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 already holds %2</source>
        <extracomment>%1 is a cell, %2 the number it held before the step.</extracomment>
        <translation>%1 已有值 %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them in the order left, up, down, right.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its side neighbours holding one less, %4 that number, %5 the first of them in the 4 rule&apos;s order.</extracomment>
        <translation>从值为 %2 的 %1 出发，相邻格子 %3 的值都是 %4；路径走到按左、上、下、右顺序排在最前的 %5。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them clockwise from the cell above.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that number, %5 the first of them clockwise from the cell above.</extracomment>
        <translation>从值为 %2 的 %1 出发，相邻格子 %3 的值都是 %4；路径走到从上方格子起按顺时针排在最前的 %5。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(%1, %2)</source>
        <extracomment>A cell of the field: %1 its column, %2 its row, both counted from 0 at the top left.</extracomment>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 and %2</source>
        <extracomment>The last two parts of a list, e.g. &quot;(5, 3) and (5, 1)&quot;.</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2</source>
        <extracomment>The earlier parts of a list, e.g. &quot;(4, 1), (5, 3) and (5, 1)&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Seeding: the start %1 and the end %2 get 1 and are put in the queue, where they wait, the start first.</source>
        <extracomment>Waves from the start and from the end: %1 is the start cell, %2 the end.</extracomment>
        <translation>初始步：起点 %1 和终点 %2 都标为 1 并放入队列等待，起点在前。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Seeding: the start %1 is the end too; it gets 1 and is put in the queue, and the two waves have met at once.</source>
        <extracomment>Waves from the start and from the end, when they are one cell: %1 is it.</extracomment>
        <translation>初始步：起点 %1 也是终点；它标为 1 并放入队列，两个波一开始就已相遇。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seeding: the start %1 gets 1 and is put in the queue, where it waits alone.</source>
        <extracomment>%1 is the start cell.</extracomment>
        <translation>初始步：起点 %1 标为 1 并放入队列，队列中只有它一个。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step %1: the waves have met and every cell of the level they met in has been taken: the run is done, with cells still waiting.</source>
        <extracomment>Waves from the start and from the end have met. %1 is the step&apos;s number.</extracomment>
        <translation>第 %1 步：两个波已相遇，相遇那一层的格子都已取出：运行结束，队列中仍有格子在等待。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1 found the queue empty: the wave is done.</source>
        <extracomment>%1 is the step&apos;s number.</extracomment>
        <translation>第 %1 步发现队列为空：波已结束。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>It numbered no cell</source>
        <translation>它没有为任何格子标号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It numbered %1 with %2 and queued it</source>
        <extracomment>%1 is one cell or a list of cells, %2 the number they all got.</extracomment>
        <translation>它把 %1 标为 %2 并放入队列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It numbered %1 with %2 and queued them</source>
        <translation>它把 %1 标为 %2 并依次放入队列</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 lies outside the field</source>
        <extracomment>%1 is one cell or a list of cells beyond the field&apos;s edge.</extracomment>
        <translation>%1 在网格之外</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lie outside the field</source>
        <translation>%1 都在网格之外</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step %1 took the newest cell %2, which holds %3, from the queue.</source>
        <extracomment>The first sentence of a step of the stack rule, which takes the cell queued last. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>第 %1 步从队列中取出最新入队的格子 %2（值为 %3）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 took %2, which holds %3 counted from the end, from the queue.</source>
        <extracomment>Waves from the start and from the end: a cell of the end&apos;s wave. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>第 %1 步从队列中取出 %2（从终点算起值为 %3）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step %1 took %2, which holds %3 counted from the start, from the queue.</source>
        <translation>第 %1 步从队列中取出 %2（从起点算起值为 %3）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 took %2, which holds %3, from the queue.</source>
        <extracomment>The first sentence of a step. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>第 %1 步从队列中取出 %2（值为 %3）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>; </source>
        <extracomment>Clauses of one sentence, e.g. &quot;It numbered (5, 3) with 4 and queued it; (3, 1) is a wall&quot;.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The waves have met: the run takes the other waiting cells that hold %1, then stops at the shortest meeting.</source>
        <extracomment>Waves from the start and from the end met in this step. %1 is the number of the cell it took.</extracomment>
        <translation>两个波已相遇：运行再取出其余值为 %1 的等待格子，然后在最短的相遇处停止。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>From %1, which holds %2, no neighbour holds %3: the path cannot go on.</source>
        <extracomment>%1 is a cell, %2 its number, %3 one less.</extracomment>
        <translation>%1 的值为 %2，没有值为 %3 的相邻格子：路径无法继续。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From %1, which holds %2, the path goes to %3, the only neighbour holding %4.</source>
        <extracomment>%1 is a cell, %2 its number, %3 the neighbour the path goes to, %4 its number.</extracomment>
        <translation>从值为 %2 的 %1 出发，路径走到 %3，它是唯一值为 %4 的相邻格子。</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>The stack&apos;s numbers are not distances, so this path need not be a shortest one.</source>
        <translation>栈给出的值不是距离，所以这条路径不一定最短。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Rule %1: the eight neighbours, the column to the left first</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8&quot;, which is not translated.</extracomment>
        <translation>规则 %1：八个相邻格子，左边的列优先</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the four side neighbours: left, up, down, right</source>
        <extracomment>A rule in one line; %1 is its name, &quot;4&quot;, which is not translated.</extracomment>
        <translation>规则 %1：四个边相邻的格子（左、上、下、右）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: eight neighbours, but no diagonal step between two walls</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8-no-squeeze&quot;, which is not translated.</extracomment>
        <translation>规则 %1：八个相邻格子，但不能从两堵墙之间斜着走</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the eight neighbours, clockwise from the cell above</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8-clockwise&quot;, which is not translated.</extracomment>
        <translation>规则 %1：八个相邻格子，从上方格子起顺时针</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: waves from the start and from the end until they meet</source>
        <extracomment>A rule in one line; %1 is its name, &quot;bidirectional&quot;, which is not translated.</extracomment>
        <translation>规则 %1：从起点和从终点出发的两个波，直到相遇</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the queue used as a stack; its numbers are not distances</source>
        <extracomment>A rule in one line; %1 is its name, &quot;stack&quot;, which is not translated.</extracomment>
        <translation>规则 %1：把队列当作栈使用；其中的值不是距离</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them in the fixed order: the column to the left first, then the upper cell.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that number, %5 the first of them in the fixed order.</extracomment>
        <translation>从值为 %2 的 %1 出发，相邻格子 %3 的值都是 %4；路径走到按固定顺序排在最前的 %5：左边的列优先，其次是上方的格子。</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>%1 is free, but the diagonal step to it passes between two walls, which this rule forbids</source>
        <extracomment>A diagonal neighbour the 8-no-squeeze rule does not let the wave enter. %1 is a cell.</extracomment>
        <translation>%1 是空闲的，但斜着走到它要从两堵墙之间穿过，本规则不允许</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>%1 holds 1: the path has reached the end.</source>
        <extracomment>Follows the last step of the end&apos;s side of a path from both ends. %1 is the end cell.</extracomment>
        <translation>%1 的值为 1：路径已到达终点。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds 1: the path has reached the start.</source>
        <translation>%1 的值为 1：路径已到达起点。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path: the waves from the start and from the end never met, so there is no path.</source>
        <translation>路径：从起点和从终点出发的波始终没有相遇，所以没有路径。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>The path: the end %1 is the start, and the path is that one cell.</source>
        <extracomment>The path of a start that is the end too. %1 is that cell.</extracomment>
        <translation>路径：终点 %1 就是起点，路径只有这一个格子。</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>The waves met between the start %1 and the end %2, which are neighbours: the path is these two cells.</source>
        <extracomment>Waves from the start and from the end, when the start and the end are neighbours. %1 is the start, %2 the end.</extracomment>
        <translation>两个波在起点 %1 和终点 %2 之间相遇，二者相邻：路径就是这两个格子。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The waves met between %1 and %2: the path goes from %1 back to the start and from %2 back to the end, each time to a neighbour of the same wave holding one less.</source>
        <extracomment>Waves from the start and from the end. %1 is the cell of the start&apos;s wave where they met, %2 its neighbour of the end&apos;s wave.</extracomment>
        <translation>两个波在 %1 和 %2 之间相遇：路径从 %1 回到起点，从 %2 回到终点，每次走到同一个波中值小 1 的相邻格子。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The path: the end %1 holds no wave number, so there is no path.</source>
        <extracomment>%1 is the end cell.</extracomment>
        <translation>路径：终点 %1 没有波数，所以没有路径。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The path is traced from the end back to the start, each time to a neighbour holding one less.</source>
        <translation>路径从终点回溯到起点，每次走到值小 1 的相邻格子。</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-347"/>
        <source>number the start 1 and put it in the queue</source>
        <translation>将起点标为 1 并放入队列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the queue is not empty:</source>
        <translation>当队列不为空时：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take the oldest cell from the queue</source>
        <translation>  从队列中取出最早入队的格子</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  for each of its 8 neighbours, in order:</source>
        <translation>  按顺序对它的 8 个相邻格子：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it lies outside the field: skip it</source>
        <translation>    若在网格之外：跳过</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it is a wall: skip it</source>
        <translation>    若是墙：跳过</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it holds a number: skip it</source>
        <translation>    若已有数：跳过</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    number it one more than the cell</source>
        <translation>    将其标为该格子的值加 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    put it at the end of the queue</source>
        <translation>    将其放到队尾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the queue is empty: the wave is done</source>
        <translation>队列为空：波结束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trace: begin at the end cell</source>
        <translation>回溯：从终点开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the cell holds more than 1:</source>
        <translation>当格子的值大于 1 时：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  go to the first neighbour holding one less</source>
        <translation>  走到第一个值小 1 的相邻格子</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1. Practice asks about this run.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 4: the four side neighbours: left, up, down, right&quot;.</extracomment>
        <translation>%1。练习针对这次运行提问。</translation>
    </message>
    <message>
        <location filename="../ui/companions/stepswindow.cpp" line="+122"/>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pseudo-code</source>
        <translation>伪代码</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cell taken:</source>
        <translation>取出的格子：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its number:</source>
        <translation>它的波数：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue length:</source>
        <translation>队列长度：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oldest entry:</source>
        <translation>队首：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Timeline:</source>
        <translation>时间轴(&amp;T)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+20"/>
        <source>Every step of the run, from the seeding to the end; moving it steps the run back or forward.</source>
        <translation>运行的每一步，从初始步到结束；拖动它可让运行后退或前进。</translation>
    </message>
    <message>
        <location filename="../ui/companions/stepswindow.cpp" line="+13"/>
        <source>Pseudo-&amp;code and words</source>
        <translation>伪代码和文字(&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Words only</source>
        <translation>仅文字(&amp;W)</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-15"/>
        <source>The steps are told in view mode: press Toggle Edit Mode to go on.</source>
        <translation>步骤在查看模式下讲解：请按“切换编辑模式”继续。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No wave yet: Next Step or Process Wave seeds it, and each step is told here.</source>
        <translation>还没有波：按“下一步”或“运行波”开始初始步，每一步都会在这里讲解。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Step %1 of %2; 0 is the seeding.</source>
        <extracomment>%1 is the step the run stands at, %2 the last step of the whole run.</extracomment>
        <translation>第 %1 步，共 %2 步；第 0 步为初始步。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause the wave to move along the timeline.</source>
        <translation>暂停波后即可沿时间轴移动。</translation>
    </message>
    <message>
        <location filename="../ui/texts/steptext.cpp" line="+82"/>
        <source>  for each of its 4 neighbours, in order:</source>
        <translation>  按顺序对它的 4 个相邻格子：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  for each neighbour not between two walls:</source>
        <extracomment>The squeeze: a diagonal step between two walls that touch at a corner.</extracomment>
        <translation>  对不在两堵墙之间的每个相邻格子：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  for each of its 8 neighbours, clockwise:</source>
        <translation>  按顺时针对它的 8 个相邻格子：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>  take the newest cell from the queue</source>
        <translation>  从队列中取出最新入队的格子</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>number the start and the end 1, queue both</source>
        <translation>将起点和终点标为 1，都放入队列</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the waves met, or the queue is empty: done</source>
        <translation>两个波相遇或队列为空：结束</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>trace: begin where the two waves met</source>
        <translation>回溯：从两个波的相遇处开始</translation>
    </message>
</context>
<context>
    <name>TPractice</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+5"/>
        <source>Yours is another shortest path; Hilight Path draws the one that its fixed neighbour order picks first.</source>
        <translation>你的是另一条最短路径；“高亮路径”画出的是按固定的相邻格子顺序最先选中的那条。</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+674"/>
        <source>Check my program&apos;s trace</source>
        <translation>检查我的程序输出的轨迹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traces (*.json);;All files (*)</source>
        <translation>轨迹文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Next &amp;Exercise</source>
        <translation>下一题(&amp;E)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New &amp;Exercise</source>
        <translation>新习题(&amp;E)</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+6"/>
        <source>A seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>种子是 0 到 18446744073709551615 之间的整数。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, seed %2: done. Next Exercise gives seed %3.</source>
        <extracomment>%1 is a difficulty, %2 and %3 seeds, e.g. &quot;Medium, seed 12345: done. Next Exercise gives seed 12346.&quot;</extracomment>
        <translation>%1，种子 %2：已完成。“下一题”将使用种子 %3。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>On the field: %1, seed %2.</source>
        <extracomment>%1 is a difficulty, %2 the seed that gives this exercise again.</extracomment>
        <translation>当前网格：%1，种子 %2。</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="-746"/>
        <source>Exercise</source>
        <translation>习题</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Difficulty:</source>
        <translation>难度(&amp;D)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from the clock</source>
        <translation>取自时钟</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+6"/>
        <source>The same seed and difficulty always give the same exercise.</source>
        <translation>相同的种子和难度总是生成相同的习题。</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+4"/>
        <source>&amp;Seed:</source>
        <translation>种子(&amp;S)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Exercise</source>
        <translation>新习题(&amp;E)</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <location filename="../ui/shell/worksheetdialog.cpp" line="+84"/>
        <source>Worksheet</source>
        <translation>练习单</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>From the clock</source>
        <translation>取自时钟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>C&amp;ount:</source>
        <translation>数量(&amp;O)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Difficulty:</source>
        <translation>难度(&amp;D)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rule:</source>
        <translation>规则(&amp;R)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Seed:</source>
        <translation>种子(&amp;S)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paper:</source>
        <translation>纸张(&amp;P)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Title:</source>
        <translation>标题(&amp;T)：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First task page</source>
        <translation>第一个题目页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its answer page</source>
        <translation>对应的答案页</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Write…</source>
        <translation>写入(&amp;W)…</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-471"/>
        <source>In edit mode, drag with Edit Walls to paint walls (or, from a wall, to erase them);</source>
        <translation>在编辑模式下，用“编辑墙”拖动可以画墙（从墙上开始拖动则擦除墙）；</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with Set Start or Set End, release over a cell to place the point there.</source>
        <translation>用“设置起点”或“设置终点”时，在某个格子上松开鼠标即可把该点放在那里。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Z undoes an edit; Ctrl+Shift+Z or Ctrl+Y redoes it.</source>
        <translation>Ctrl+Z 撤销编辑；Ctrl+Shift+Z 或 Ctrl+Y 重做。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+C copies the field as a picture and as text; Ctrl+V pastes a field in edit mode.</source>
        <translation>Ctrl+C 将网格复制为图片和文本；在编辑模式下，Ctrl+V 粘贴网格。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In view mode, Ctrl+Z takes back a wave step and Ctrl+Y steps again; a cell&apos;s tooltip</source>
        <translation>在查看模式下，Ctrl+Z 撤回一步波，Ctrl+Y 再前进一步；格子的工具提示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>says why it has its number; F3 shows the wave&apos;s tree; hover the queue to find a cell.</source>
        <translation>会说明它为何得到这个数；F3 显示波的树；将鼠标悬停在队列上可找到对应的格子。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F2 opens Practice: mark what the next step will number, and Next Step grades it.</source>
        <translation>F2 打开“练习”：标出下一步将标号的格子，按“下一步”即可评分。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit mode</source>
        <translation>编辑模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: Wall</source>
        <translation>编辑模式：墙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: Start point</source>
        <translation>编辑模式：起点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: End point</source>
        <translation>编辑模式：终点</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>View mode</source>
        <translation>查看模式</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 - %2</source>
        <extracomment>The status line after an edit: %1 is the tool&apos;s status, %2 the cell edited.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Field</source>
        <translation>网格</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>not set</source>
        <extracomment>Where the start or the end is when it lies outside the field.</extracomment>
        <translation>未设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A field of %1 by %2 cells. Start %3, end %4.</source>
        <extracomment>%1 and %2 are the field&apos;s width and height, %3 and %4 the start&apos;s and end&apos;s cells.</extracomment>
        <translation>%1 × %2 个格子的网格。起点 %3，终点 %4。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cursor on %1.</source>
        <extracomment>%1 is what the keyboard&apos;s cell is and why.</extracomment>
        <translation>光标位于 %1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+39"/>
        <source>a wall</source>
        <translation>墙</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+39"/>
        <source>wave number %1</source>
        <translation>波数 %1</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>free</source>
        <translation>空闲</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>value %1</source>
        <extracomment>A value a field file gave, which is neither a wall nor a wave number.</extracomment>
        <translation>值 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, the start</source>
        <extracomment>Added to what a cell holds.</extracomment>
        <translation>，起点</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, the end</source>
        <extracomment>Added to what a cell holds.</extracomment>
        <translation>，终点</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor on %1: %2.</source>
        <extracomment>%1 is the keyboard&apos;s cell, %2 what it holds.</extracomment>
        <translation>光标位于 %1：%2。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the start</source>
        <translation>起点</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end</source>
        <translation>终点</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>from %1</source>
        <extracomment>%1 is the cell whose step numbered this one.</extracomment>
        <translation>来自 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not reached yet</source>
        <translation>尚未到达</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not reachable</source>
        <translation>无法到达</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>value %1, never entered by the wave</source>
        <extracomment>A value a field file gave, which is neither a wall nor a wave number.</extracomment>
        <translation>值 %1，波不会进入</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>on the path</source>
        <translation>在路径上</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>your guess</source>
        <translation>你的猜测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>right</source>
        <translation>正确</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>missed</source>
        <translation>遗漏</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wrong</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <extracomment>A cell explained: %1 is the cell, %2 what it is and why, e.g. &quot;wave number 4, from (4, 2)&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cells waiting in the wave&apos;s queue, oldest first: in each column the position, the x and the y of one cell.</source>
        <translation>在波的队列中等待的格子，最早入队的在前：每一列是一个格子的位置、x 和 y。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No valid path exists!</source>
        <translation>不存在有效路径！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start and/or End points not set</source>
        <translation>未设置起点和/或终点</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected error.</source>
        <translation>意外错误。</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../ui/texts/worksheettexts.cpp" line="+17"/>
        <source>Difficulty: %1 · Seed: %2</source>
        <extracomment>Under an exercise&apos;s heading: %1 is the difficulty (&quot;Easy&quot;, &quot;Medium&quot;, &quot;Hard&quot;), %2 the seed that gives the field again, in the Practice window or with --generate.</extracomment>
        <translation>难度：%1 · 种子：%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Difficulty: %1 · Seed: %2 · Rule: %3</source>
        <extracomment>Under an exercise&apos;s heading of a worksheet made by another rule than 8: %1 is the difficulty, %2 the seed, %3 the rule&apos;s name (&quot;4&quot;, &quot;stack&quot;, ...), which is not translated.</extracomment>
        <translation>难度：%1 · 种子：%2 · 规则：%3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1.</source>
        <extracomment>The number of a line to write a cell on, e.g. &quot;3.&quot;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 marks the start %2, %3 the end %4. Grey cells are walls.</source>
        <extracomment>Under a task page&apos;s field: %1 and %3 are the letters in the start&apos;s and the end&apos;s cells, %2 and %4 those cells, e.g. &quot;(2, 3)&quot;.</extracomment>
        <translation>“%1”表示起点 %2，“%3”表示终点 %4。灰色格子是墙。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tasks</source>
        <translation>题目</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Run the waves from the start and from the end: write in every cell they reach its number, counted from 1 at the start or at the end.</source>
        <translation>1. 从起点和终点分别运行波：在它们到达的每个格子里写上它的值，在起点或终点处从 1 开始数。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Run the wave from the start: write its wave number in every cell the wave reaches. The start holds 1.</source>
        <translation>1. 从起点开始运行波：在波到达的每个格子里写上它的波数。起点的波数为 1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. List the first ten cells in the order they leave the queue, each as (column, row).</source>
        <translation>2. 按离开队列的顺序写出前十个格子，每个格子写成 (列, 行)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Draw a path from the end back to the start, each step to a neighbour holding one less.</source>
        <translation>3. 画出一条从终点回到起点的路径，每一步都走到值小 1 的相邻格子。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. Draw a shortest path from the end back to the start.</source>
        <translation>3. 画出一条从终点回到起点的最短路径。</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Exercise %1</source>
        <extracomment>The heading of an exercise&apos;s task page; %1 is its number.</extracomment>
        <translation>习题 %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <extracomment>Where a learner writes their name, at the top of a task page.</extracomment>
        <translation>姓名：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S</source>
        <extracomment>The letter that marks the start cell on a task page&apos;s field.</extracomment>
        <translation>起</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E</source>
        <extracomment>The letter that marks the end cell on a task page&apos;s field.</extracomment>
        <translation>终</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1. %2</source>
        <extracomment>One entry of a numbered list of cells: %1 its place, %2 the cell, e.g. &quot;3. (4, 2)&quot;.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Answers to exercise %1</source>
        <extracomment>The heading of an exercise&apos;s answer page; %1 is the exercise&apos;s number.</extracomment>
        <translation>习题 %1 的答案</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The first ten cells taken from the queue:</source>
        <translation>从队列中取出的前十个格子：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The path the program traces, from the start to the end:</source>
        <translation>程序回溯出的路径，从起点到终点：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length: %1</source>
        <extracomment>The path&apos;s length: %1 is its number of steps, the cells on it less one.</extracomment>
        <translation>长度：%1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Wave algorithm worksheet</source>
        <translation>波算法练习单</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Walls: solid black. The start: dark blue, dark grey in print, holding 1. The end: yellow, the palest fill. Cells the wave numbered: light blue, mid grey in print. The path: cells framed in white and black, joined by a line with black edges and a white halo.</source>
        <extracomment>Under an answer page&apos;s field, what its fills and the line mean.</extracomment>
        <translation>墙：纯黑色。起点：深蓝色，打印时为深灰色，值为 1。终点：黄色，最浅的填充色。波标号过的格子：浅蓝色，打印时为中灰色。路径：带白色和黑色边框的格子，由一条黑边、带白色光晕的线连起来。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the worksheet could not be made.</source>
        <translation>无法生成练习单。</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <location filename="../ui/texts/worksheetdialogtexts.cpp" line="+8"/>
        <source>Written to %1 with seed %2.</source>
        <extracomment>Once the Worksheet dialog has written the file: %1 is the file&apos;s name, %2 the seed, which gives the same worksheet again.</extracomment>
        <translation>已用种子 %2 写入 %1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason, e.g. &quot;Disk full.&quot;</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelled: no file was written.</source>
        <translation>已取消：没有写入任何文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>种子是 0 到 18446744073709551615 之间的整数。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Making the worksheet…</source>
        <translation>正在生成练习单…</translation>
    </message>
</context>
</TS>
