<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <location filename="../ui/shell/about.cpp" line="+14"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+493"/>
        <source>Ripplewalk algorithm implementation</source>
        <translation>Реализация алгоритма Ripplewalk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written by the Ripplewalk developers</source>
        <translation>Авторы: разработчики Ripplewalk</translation>
    </message>
    <message>
        <location filename="../ui/shell/about.cpp" line="+15"/>
        <source>Okay</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CheckTrace</name>
    <message>
        <location filename="../ui/texts/checktracetexts.cpp" line="+15"/>
        <source>nothing</source>
        <extracomment>What a step queued when it queued no cell.</extracomment>
        <translation>ничего</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>: %1</source>
        <extracomment>The end of a report&apos;s line: %1 is a known mistake&apos;s short name.</extracomment>
        <translation>: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: %1, %2</source>
        <extracomment>The end of a report&apos;s line: %1 is a known mistake&apos;s short name, %2 the cells concerned, such as the diagonal neighbours left out.</extracomment>
        <translation>: %1, %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>step %1: took %2, the newest cell in the queue; the wave takes the oldest, %3</source>
        <extracomment>%1 is the step, %2 the cell the trace took, %3 the one the wave takes.</extracomment>
        <translation>шаг %1: взята клетка %2, самая поздняя в очереди; волна берёт самую раннюю — %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: took %2, the second cell in the queue; the wave takes the first, %3</source>
        <translation>шаг %1: взята клетка %2, вторая в очереди; волна берёт первую — %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2, the second newest cell in the queue; the wave takes the newest, %3</source>
        <translation>шаг %1: взята клетка %2, вторая с конца очереди; волна берёт самую позднюю — %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: took %2, the waiting cell lowest by its column, then its row; the wave takes the oldest, %3</source>
        <translation>шаг %1: взята клетка %2 — из ждущих та, у которой наименьший номер столбца, а затем строки; волна берёт самую раннюю — %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2, the waiting cell lowest by its column, then its row; the wave takes the newest, %3</source>
        <translation>шаг %1: взята клетка %2 — из ждущих та, у которой наименьший номер столбца, а затем строки; волна берёт самую позднюю — %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>step %1: took %2; the wave takes %3, the oldest cell in the queue</source>
        <translation>шаг %1: взята клетка %2; волна берёт %3 — самую раннюю клетку в очереди</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2; the wave takes %3, the newest cell in the queue</source>
        <translation>шаг %1: взята клетка %2; волна берёт %3 — самую позднюю клетку в очереди</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the trace gives the path %1; the wave finds none</source>
        <extracomment>%1 lists the cells of the path the trace gave, from the start to the end.</extracomment>
        <translation>трасса даёт путь %1; волна пути не находит</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the trace finds no path; the wave traces %1</source>
        <extracomment>%1 lists the cells of the wave&apos;s path, from the start to the end.</extracomment>
        <translation>трасса не находит пути; волна прокладывает путь %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the path %1 is no shortest path; the wave traces %2</source>
        <extracomment>%1 and %2 list the cells of two paths, from the start to the end.</extracomment>
        <translation>путь %1 — не кратчайший; волна прокладывает путь %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the diagonals forgotten</source>
        <translation>забыты диагонали</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the queue used as a stack</source>
        <translation>очередь использована как стек</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a cell numbered again</source>
        <translation>клетка пронумерована повторно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a wall numbered</source>
        <translation>пронумерована стена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cell taken numbered instead of its neighbours</source>
        <translation>номер дан взятой клетке, а не её соседям</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the second cell taken instead of the first</source>
        <translation>взята вторая клетка вместо первой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the newest cell taken</source>
        <translation>взята самая поздняя клетка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the lowest cell taken</source>
        <translation>взята клетка с наименьшими координатами</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a step to a cell that is no neighbour</source>
        <translation>шаг к несоседней клетке</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a step to any smaller number rather than one less</source>
        <translation>шаг к любому меньшему номеру, а не к номеру на единицу меньше</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path from the start by rising numbers</source>
        <translation>путь от старта по возрастанию номеров</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the whole file</source>
        <translation>весь файл</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not a trace: larger than %1 MB.</source>
        <extracomment>%1 is the largest size read, in megabytes.</extracomment>
        <translation>не является трассой: больше %1 МБ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a trace: not JSON: %1 at byte %2.</source>
        <extracomment>%1 is why the JSON parser stopped, %2 the byte where it did.</extracomment>
        <translation>не является трассой: это не JSON: %1 в байте %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a JSON object.</source>
        <extracomment>%1 is a place in the file, such as steps[3], or &quot;the whole file&quot;.</extracomment>
        <translation>%1 — не объект JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is missing.</source>
        <translation>%1 отсутствует.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a list.</source>
        <translation>%1 — не список.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a cell [x, y] of two whole numbers.</source>
        <translation>%1 — не клетка [x, y] из двух целых чисел.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 lies outside the field.</source>
        <translation>%1 лежит вне поля.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a whole number from %2 to %3.</source>
        <extracomment>%1 is a place in the file, %2 and %3 the lowest and highest number allowed.</extracomment>
        <translation>%1 — не целое число от %2 до %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not &quot;outside&quot;, &quot;wall&quot;, &quot;numbered&quot;, &quot;queued&quot; or &quot;refused&quot;.</source>
        <translation>%1 — не &quot;outside&quot;, &quot;wall&quot;, &quot;numbered&quot;, &quot;queued&quot; или &quot;refused&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not the field&apos;s, %2: the trace is of another field.</source>
        <extracomment>%1 is &quot;start&quot; or &quot;end&quot;, %2 the field&apos;s cell.</extracomment>
        <translation>%1 не совпадает с полем, где это %2: трасса снята с другого поля.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 gives %2, but the field&apos;s is %3: the trace is of another field.</source>
        <extracomment>%1 is a place in the file, %2 the size it gives, %3 the field&apos;s.</extracomment>
        <translation>в %1 указано %2, а у поля — %3: трасса снята с другого поля.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not a trace: %1</source>
        <extracomment>%1 says what is wrong where in the file.</extracomment>
        <translation>не является трассой: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The trace is right: each of its %1 steps is the wave&apos;s.</source>
        <extracomment>%1 is the number of steps the trace holds.</extracomment>
        <translation>Трасса верна: все её шаги (%1) совпадают с шагами волны.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its numbers are the wave&apos;s.</source>
        <translation>Её номера совпадают с номерами волны.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It finds no path, and there is none.</source>
        <translation>Она не находит пути, и его действительно нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its path is a shortest one.</source>
        <translation>Её путь — кратчайший.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>step 0: queued %1; the wave starts by queuing %2</source>
        <extracomment>%1 lists the cells the trace queued first, %2 those the wave queues.</extracomment>
        <translation>шаг 0: поставлено в очередь — %1; волна сначала ставит в очередь %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>step %1: took %2, which is not waiting in the queue; the wave takes %3</source>
        <extracomment>%1 is the step, %2 the cell the trace took, %3 the one the wave takes.</extracomment>
        <translation>шаг %1: взята клетка %2, которой нет в очереди; волна берёт %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>step %1: took %2 and queued %3; the wave queues %4</source>
        <extracomment>%1 is the step, %2 the cell taken, %3 the cells the trace queued, %4 the wave&apos;s.</extracomment>
        <translation>шаг %1: взята клетка %2, поставлено в очередь — %3; у волны — %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: queued %2; the wave queues the same cells in its neighbour order, %3</source>
        <translation>шаг %1: поставлено в очередь — %2; волна ставит в очередь те же клетки, но в своём порядке соседей: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>step %1: gave %2 the number %3; the wave gives it %4</source>
        <extracomment>%1 is the step, %2 a cell, %3 the number the trace gave it, %4 the wave&apos;s.</extracomment>
        <translation>шаг %1: клетке %2 дан номер %3; волна даёт ей %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>step %1: took %2; the wave is already done there</source>
        <translation>шаг %1: взята клетка %2, а волна к этому шагу уже завершена</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the trace ends after step %1; the wave goes on and takes %2</source>
        <extracomment>%1 is the last step the trace holds, %2 the cell the wave takes next.</extracomment>
        <translation>трасса заканчивается после шага %1; волна продолжается и берёт %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the numbers differ at %1: the trace has %2, the wave %3</source>
        <extracomment>%1 is a cell, %2 the number the trace gives it, %3 the wave&apos;s (-1 a wall, 0 a free cell).</extracomment>
        <translation>номера в клетке %1 различаются: в трассе %2, у волны %3</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+39"/>
        <source>Classroom</source>
        <translation>Классная доска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classroom field</source>
        <translation>Поле классной доски</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+133"/>
        <source>Cursor on %1.</source>
        <extracomment>%1 is what the keyboard&apos;s cell is, e.g. &quot;(5, 3): wave number 4, from (4, 2)&quot;.</extracomment>
        <translation>Курсор на клетке %1.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Edit mode: the field as it is being edited</source>
        <translation>Режим правки: поле по ходу правки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No wave yet: Space takes the first step, Enter runs the wave</source>
        <translation>Волны пока нет: Пробел делает первый шаг, Enter запускает волну</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Step %1 of %2 · wave number %3 · %4</source>
        <extracomment>%1 the step the run stands at, %2 the last step of the whole run, %3 the number of the cell the step took, %4 how many cells wait, e.g. &quot;7 cells waiting&quot;.</extracomment>
        <translation>Шаг %1 из %2 · номер волны %3 · %4</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Step %1 of %2 · the queue is empty: the wave is done</source>
        <extracomment>%1 the step the run stands at, %2 the last step of the whole run.</extracomment>
        <translation>Шаг %1 из %2 · очередь пуста: волна завершена</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no cell waiting</source>
        <translation>в очереди нет клеток</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 cell waiting</source>
        <translation>в очереди 1 клетка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cells waiting</source>
        <translation>клеток в очереди: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · P: pseudo-code · F5: close</source>
        <translation>Пробел: шаг вперёд · Enter: пуск волны · Home: к запуску волны · End: в конец · + − или колесо: масштаб · перетаскивание: сдвиг · F: по размеру окна · F11: во весь экран · P: псевдокод · F5: закрыть</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rule %1 · %2</source>
        <extracomment>%1 is a rule&apos;s short name, e.g. &quot;4&quot;, %2 the line of what the run stands at.</extracomment>
        <translation>Правило %1 · %2</translation>
    </message>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+1"/>
        <source>Queue, oldest first:</source>
        <translation>Очередь, от начала к концу:</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-13"/>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>taken %1</source>
        <extracomment>The cell the last step took from the queue, e.g. &quot;taken (3, 2)&quot;.</extracomment>
        <translation>взята %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>… and %1 more</source>
        <extracomment>The waiting cells beyond those listed.</extracomment>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+1"/>
        <source>Pseudo-code</source>
        <translation>Псевдокод</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wall</source>
        <translation>стена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>free</source>
        <translation>свободная клетка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>numbered by the wave</source>
        <translation>с номером волны</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start</source>
        <translation>старт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end</source>
        <translation>финиш</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>path</source>
        <translation>путь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cell just taken</source>
        <translation>только что взятая клетка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells just numbered</source>
        <translation>клетки, только что получившие номер</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+4"/>
        <source>The clipboard did not answer.</source>
        <translation>Буфер обмена не ответил.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/commandline.cpp" line="+737"/>
        <source>ripplewalk [options] [FILE]</source>
        <translation>ripplewalk [параметры] [FILE]</translation>
    </message>
    <message>
        <location line="-320"/>
        <source>--generate needs a folder.</source>
        <translation>Для --generate нужна папка.</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>--count needs a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Для --count нужно целое число от 1 до %1, а не &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--difficulty is easy, medium or hard, not &apos;%1&apos;.</source>
        <translation>--difficulty принимает easy, medium или hard, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--seed needs a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.</source>
        <translation>Для --seed нужно целое число от 0 до 18446744073709551615, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--seed %1 with --count %2 would need seeds past 18446744073709551615.</source>
        <extracomment>%1 is the seed given, %2 the count of exercises.</extracomment>
        <translation>--seed %1 с --count %2 потребовал бы начальных значений больше 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>--worksheet writes a .pdf file, not &apos;%1&apos;.</source>
        <translation>--worksheet записывает файл .pdf, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--paper is a4 or letter, not &apos;%1&apos;.</source>
        <translation>--paper принимает a4 или letter, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--title needs a text.</source>
        <translation>Для --title нужен текст.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>With --export, --animate or --compare: the picture&apos;s scale, 0.5 to 8 (1: %1 x %2 pixels; for --compare, a slide of %3 x %4).</source>
        <translation>С --export, --animate или --compare: масштаб рисунка, от 0.5 до 8 (1: %1 x %2 пикс.; для --compare — слайд %3 x %4).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>With --export or --animate: draw the Classroom window&apos;s readable look: large centred numbers, colours that survive grey print, column and row numbers; with --step or --animate, the step&apos;s rings.</source>
        <translation>С --export или --animate: рисовать в крупном виде окна «Классная доска»: большие числа по центру клеток, цвета, различимые при серой печати, номера столбцов и строк; с --step или --animate — кольца, отмечающие шаг.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --animate only.</source>
        <translation>--%1 используется только с --animate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw the run over FILE frame by frame, as --export --step draws each step, without a window, to OUT: an animated .gif, an .mp4 video or a .pdf with a page per frame. The field as opened comes first, the path last.</source>
        <translation>Без окна нарисовать прогон по полю из FILE кадр за кадром, как --export --step рисует каждый шаг, в OUT: анимированный .gif, видео .mp4 или .pdf со страницей на каждый кадр. Первым идёт поле в том виде, в каком оно открыто, последним — путь.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --animate: a frame per step (step, when not given) or per wave number (wave).</source>
        <translation>С --animate: кадр на каждый шаг (step, по умолчанию) или на каждый номер волны (wave).</translation>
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
        <translation>С --animate: начать с шага N прогона (0: старт получил номер), а не с поля в том виде, в каком оно открыто.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --animate: end at step M of the run instead of the path.</source>
        <translation>С --animate: закончить на шаге M прогона, а не на пути.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --animate: how long a frame stays up, %1 to %2 milliseconds (400 when not given); the first and the last stay four times as long.</source>
        <translation>С --animate: сколько кадр держится на экране, от %1 до %2 миллисекунд (по умолчанию 400); первый и последний кадры держатся вчетверо дольше.</translation>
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
        <translation>Посмотрите, как волновой алгоритм находит кратчайший путь на клетчатом поле.
Принимаются и собственные параметры Qt, например -platform и -style.</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <location line="-348"/>
        <source>Run the wave over FILE to its end without a window and print the numbered field and the path.</source>
        <translation>Пустить волну по полю из FILE до конца без окна и напечатать пронумерованное поле и путь.</translation>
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
Примеры:
  ripplewalk maze.field
      Открывает окно с полем из maze.field.
  ripplewalk --solve maze.field
      Печатает пронумерованное поле и путь; с --json печатает их в виде JSON.
  ripplewalk --export wave.png --step 5 --scale 2 maze.field
      Рисует поле после запуска волны и 5 её шагов, вдвое крупнее.
  ripplewalk --generate class --count 20 --difficulty hard --seed 12345
      Записывает 20 сложных полей-заданий в папку class.
  ripplewalk --worksheet class.pdf --count 20 --difficulty hard --seed 12345
      Записывает те же 20 заданий в PDF для печати: задания, затем ответы.
  ripplewalk --check-trace mine.json maze.field
      Шаг за шагом сверяет волну, напечатанную вашей программой в JSON
      (--solve --json --steps), называет первое расхождение и известную ошибку.

Для --solve и --export дисплей не нужен. Они завершаются с кодом 0, если всё
сделано (для --solve: путь найден), 1, если пути нет (--solve, а также --export
с --run), и 2, если отклонена командная строка или файл, старт или финиш лежит
вне поля либо рисунок не удалось записать. --generate завершается с кодом 0,
когда все файлы записаны, и 2, если отклонена командная строка или не удалось
записать в папку; --worksheet — с кодом 0, когда PDF записан, и 2, если
отклонена командная строка или PDF не удалось записать. --check-trace
завершается с кодом 0, если трасса верна, 1, если она расходится с волной,
и 2, если отклонена командная строка, поле или трасса.
</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>--animate writes a .gif, an .mp4 or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--animate записывает файл .gif, .mp4 или .pdf, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--frames is step or wave, not &apos;%1&apos;.</source>
        <translation>--frames принимает step или wave, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--from needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>Для --from нужно целое число не меньше 0, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--to needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>Для --to нужно целое число не меньше 0, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--from %1 comes after --to %2.</source>
        <extracomment>%1 is the first step asked for, %2 the last.</extracomment>
        <translation>--from %1 идёт после --to %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--delay needs a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <translation>Для --delay нужно целое число миллисекунд от %1 до %2, а не &apos;%3&apos;.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>--check-trace needs a trace file.</source>
        <translation>Для --check-trace нужен файл трассы.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>With --solve, --export, --animate, --generate, --worksheet or --check-trace: run the wave by RULE, one of %1 (8 when not given).</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated.</extracomment>
        <translation>С --solve, --export, --animate, --generate, --worksheet или --check-trace: пустить волну по правилу RULE, одному из %1 (по умолчанию 8).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 goes with --solve, --export, --animate, --generate, --worksheet or --check-trace only.</source>
        <translation>--%1 используется только с --solve, --export, --animate, --generate, --worksheet или --check-trace.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With --solve: print one JSON object instead.</source>
        <translation>С --solve: вместо этого напечатать один объект JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --solve: tell every step of the wave and of the path in words, or add them to the JSON as &quot;steps&quot;.</source>
        <translation>С --solve: описать словами каждый шаг волны и пути или добавить их в JSON как &quot;steps&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --export, --animate or --compare only.</source>
        <translation>--%1 используется только с --export, --animate или --compare.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 goes with --export or --animate only.</source>
        <translation>--%1 используется только с --export или --animate.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw the field of FILE as the window&apos;s field view does, without a window, to OUT: a .png, .svg or .pdf file.</source>
        <translation>Нарисовать поле из FILE так, как его показывает окно, но без окна, в OUT: файл .png, .svg или .pdf.</translation>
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
        <translation>С --export: сначала пустить волну до конца и проложить путь.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --export: show the field after the start and N wave steps, as N + 1 presses of Next Step leave it.</source>
        <translation>С --export: показать поле после запуска волны и N её шагов, каким его оставляют N + 1 нажатий «Шаг вперёд».</translation>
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
        <translation>Записать новые поля-задания, построенные по зерну, в папку DIR; одни и те же параметры всегда дают одни и те же файлы.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>With --generate or --worksheet: how many fields, 1 to 1000 (1 when not given).</source>
        <translation>С --generate или --worksheet: сколько полей, от 1 до 1000 (по умолчанию 1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --generate or --worksheet: easy (when not given), medium or hard.</source>
        <translation>С --generate или --worksheet: easy (по умолчанию), medium или hard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --generate or --worksheet: the seed of the first field, a whole number from 0 to 18446744073709551615; the next fields take the next seeds. Drawn from the clock and printed when not given.</source>
        <translation>С --generate или --worksheet: зерно первого поля, целое число от 0 до 18446744073709551615; следующие поля берут следующие зёрна. Если не задано, берётся по часам и печатается.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>--worksheet cannot be used with --%1.</source>
        <translation>--worksheet нельзя использовать с --%1.</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>--%1 goes with --generate or --worksheet only.</source>
        <translation>--%1 используется только с --generate или --worksheet.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>--%1 goes with --worksheet only.</source>
        <translation>--%1 используется только с --worksheet.</translation>
    </message>
    <message>
        <location line="+258"/>
        <source>--%1 takes no FILE, but &apos;%2&apos; was given.</source>
        <translation>--%1 не принимает FILE, а указан &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Usage: %1
       %2
       %3
       %4
       %5
</source>
        <translation>Запуск: %1
        %2
        %3
        %4
        %5
</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowsystemtexts.cpp" line="+25"/>
        <source>cannot open the window: Qt has no platform &quot;%1&quot;</source>
        <translation>не удаётся открыть окно: в Qt нет платформы «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot open the window: Qt has no platform &quot;%1&quot; (installed: %2)</source>
        <extracomment>%1 is the platform asked for, %2 those Qt has, as Qt lists them.</extracomment>
        <translation>не удаётся открыть окно: в Qt нет платформы «%1» (установлены: %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot open the window: the window system could not start: %1</source>
        <extracomment>%1 is what Qt said, in English.</extracomment>
        <translation>не удаётся открыть окно: оконная система не запустилась: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot open the window: Qt&apos;s platform &quot;%1&quot; could not start: %2</source>
        <extracomment>%1 is the platform asked for, such as eglfs; %2 what Qt said, in English.</extracomment>
        <translation>не удаётся открыть окно: платформа Qt «%1» не запустилась: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot open the window: no display could be reached (see DISPLAY and WAYLAND_DISPLAY); --solve and --export need no display</source>
        <translation>не удаётся открыть окно: нет доступного дисплея (см. DISPLAY и WAYLAND_DISPLAY); --solve и --export дисплей не нужен</translation>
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
        <translation>Показывать программу на языке CODE (например, de, fr или zh_CN; en — английский) вместо языка рабочего стола.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location line="-189"/>
        <source>Write the exercises that --generate would make as a PDF for a class to OUT.pdf: a task page for each, then an answer page for each.</source>
        <translation>Записать задания, которые построил бы --generate, в OUT.pdf — PDF для класса: сначала по странице с условием на каждое задание, затем по странице с ответами.</translation>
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
Окна и клавиши (каждая клавиша показывает и скрывает своё окно из любого окна):
  F2  Тренировка: отметьте клетки, которые пронумерует следующий шаг, и шаг
      оценит отметки.
  F3  Дерево волны, нарисованное на поле.
  F4  Шаги: алгоритм псевдокодом и словами; Ctrl++, Ctrl+- и Ctrl+0 меняют их
      масштаб.
  F5  Классная доска: поле крупно для проектора. Пробел: шаг вперёд, Enter: пуск
      волны, Home и End: к запуску волны и в конец, + и -: масштаб, F: по размеру
      окна, P: псевдокод, F11: во весь экран.
  F6  Сравнение: поле по двум–четырём правилам рядом, с клавишами Классной доски,
      кроме P.
</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>--rule takes one of %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated; %2 is the name given.</extracomment>
        <translation>--rule принимает одно из %1, а не &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>--compare writes a .png, an .svg or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--compare записывает файл .png, .svg или .pdf, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--compare needs --rules.</source>
        <translation>Для --compare нужен --rules.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--rules takes names from %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated; %2 is the name given.</extracomment>
        <translation>--rules принимает имена из %1, а не &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--rules names two to four rules separated by commas, not &apos;%1&apos;.</source>
        <translation>--rules задаёт от двух до четырёх правил через запятую, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>RULE</source>
        <translation>RULE</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>--%1 goes with --export or --compare only.</source>
        <translation>--%1 используется только с --export или --compare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw FILE run by several rules side by side for a slide, without a window, to OUT: a .png, .svg or .pdf file, each pane with its figures.</source>
        <translation>Без окна нарисовать для слайда прогоны FILE по нескольким правилам рядом друг с другом в OUT: файл .png, .svg или .pdf, каждую панель с её показателями.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --compare: the panes&apos; rules, two to four rule names separated by commas; the cells where a pane&apos;s numbers differ from the first pane&apos;s are marked.</source>
        <translation>С --compare: правила панелей, от двух до четырёх имён правил через запятую; отмечаются клетки, в которых номера панели отличаются от номеров первой панели.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>R1,R2</source>
        <translation>R1,R2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--%1 goes with --compare only.</source>
        <translation>--%1 используется только с --compare.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OUT.pdf</source>
        <translation>OUT.pdf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With --worksheet: the paper, a4 (when not given) or letter.</source>
        <translation>С --worksheet: формат бумаги, a4 (по умолчанию) или letter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --worksheet: the title over every page.</source>
        <translation>С --worksheet: заголовок вверху каждой страницы.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check TRACE.json, a wave that your own program printed in the JSON of --solve --json --steps, against the wave over FILE: the first step that differs and the known mistake it matches.</source>
        <translation>Сверить TRACE.json — волну, которую напечатала ваша собственная программа в формате JSON, как у --solve --json --steps, — с волной по полю из FILE: найти первый шаг, где они расходятся, и известную ошибку, которой он соответствует.</translation>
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
        <translation>--compare нельзя использовать с --%1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] [--delay MS] [--scale F] [--classroom] FILE</source>
        <translation>ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] [--delay MS] [--scale F] [--classroom] FILE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--animate cannot be used with --%1.</source>
        <translation>--animate нельзя использовать с --%1.</translation>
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
        <translation>--check-trace нельзя использовать с --%1.</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A field file: opened once the window is shown, or solved or drawn.</source>
        <translation>Файл поля: открывается, когда окно показано, либо решается или рисуется.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--language takes one of %1, not &apos;%2&apos;.</source>
        <translation>--language принимает один из кодов %1, а не &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one FILE can be opened; %1 were given: &apos;%2&apos;.</source>
        <translation>Открыть можно только один FILE, а указано %1: &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;, &apos;</source>
        <translation>&apos;, &apos;</translation>
    </message>
    <message>
        <location line="-329"/>
        <source>--solve and --export cannot be used together.</source>
        <translation>--solve и --export нельзя использовать вместе.</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>--json goes with --solve only.</source>
        <translation>--json используется только с --solve.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--steps goes with --solve only.</source>
        <translation>--steps используется только с --solve.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --export only.</source>
        <translation>--%1 используется только с --export.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>--%1 was given more than once.</source>
        <translation>--%1 указан больше одного раза.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>--generate cannot be used with --%1.</source>
        <translation>--generate нельзя использовать с --%1.</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+13"/>
        <source>--run and --step cannot be used together.</source>
        <translation>--run и --step нельзя использовать вместе.</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>--%1 needs a FILE.</source>
        <translation>Для --%1 нужен FILE.</translation>
    </message>
    <message>
        <location line="-655"/>
        <source>--export writes a .png, an .svg or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--export записывает файл .png, .svg или .pdf, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--step needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>Для --step нужно целое число не меньше 0, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>--scale needs a number from 0.5 to 8, not &apos;%1&apos;.</source>
        <translation>Для --scale нужно число от 0.5 до 8, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+839"/>
        <source>
Usage: </source>
        <translation>
Запуск: </translation>
    </message>
    <message>
        <location filename="../cli/headless.cpp" line="+103"/>
        <source>seed: %1</source>
        <extracomment>The seed drawn from the clock, printed before the files&apos; names or once the worksheet is written.</extracomment>
        <translation>зерно: %1</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>cannot make the folder.</source>
        <translation>не удалось создать папку.</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <location filename="../ui/companions/comparewindow.cpp" line="+31"/>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panes:</source>
        <translation>Панели:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared fields</source>
        <translation>Сравниваемые поля</translation>
    </message>
    <message>
        <location filename="../ui/texts/comparetexts.cpp" line="+20"/>
        <location line="+6"/>
        <source>%1 of %2</source>
        <extracomment>A figure so far of the same figure at the end of the run, e.g. &quot;12 of 40&quot;.
----------
A figure the run has none of yet.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>path %1</source>
        <translation>путь %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path</source>
        <translation>пути нет</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · steps %2 · cells numbered %3 · longest queue %4 · end&apos;s number %5 · %6</source>
        <extracomment>Under a pane: %1 the rule, then the figures: steps, cells numbered, the longest queue, the end&apos;s number, and %6 the path (&quot;path 12 of 15&quot; or &quot;no path&quot;).</extracomment>
        <translation>%1 · шаги %2 · клеток с номером %3 · самая длинная очередь %4 · номер финиша %5 · %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rule of pane %1</source>
        <extracomment>A screen reader&apos;s name of the rule choice of a pane, e.g. &quot;Rule of pane 2&quot;.</extracomment>
        <translation>Правило панели %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pane 1: %1, the program&apos;s rule</source>
        <extracomment>The first pane&apos;s rule, which cannot be changed, e.g. &quot;Pane 1: 8, the program&apos;s rule&quot;.</extracomment>
        <translation>Панель 1: %1, правило программы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hatched corners: the number differs from the first pane&apos;s. Underlined: numbered by the wave from the end. “12 of 40”: 12 so far, 40 at the end of the run.</source>
        <translation>Штриховка в углах: номер отличается от номера на первой панели. Подчёркнуто: номер от волны с финиша. «12 из 40»: пока 12, в конце прогона 40.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · Ctrl+C: copy · F6: close</source>
        <translation>Пробел: шаг вперёд · Enter: пуск волны · Home: к запуску волны · End: в конец · + − или колесо: масштаб · перетаскивание: сдвиг · F: по размеру окна · F11: во весь экран · Ctrl+C: копировать · F6: закрыть</translation>
    </message>
</context>
<context>
    <name>ExportAnimationDialog</name>
    <message>
        <location filename="../cli/exportdialog.cpp" line="+331"/>
        <source>Animated GIF</source>
        <translation>Анимированный GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP4 video</source>
        <translation>Видео MP4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF, a page per frame</source>
        <translation>PDF, по странице на кадр</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+165"/>
        <source>Export Animation</source>
        <translation>Экспорт анимации</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>One per step</source>
        <translation>По одному на шаг</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One per wave number</source>
        <translation>По одному на номер волны</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>First frame</source>
        <translation>Первый кадр</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Look:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;rames:</source>
        <translation>&amp;Кадры:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delay:</source>
        <translation>&amp;Задержка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;cale:</source>
        <translation>&amp;Масштаб:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save…</source>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="+29"/>
        <source>Writing the animation…</source>
        <translation>Запись анимации…</translation>
    </message>
</context>
<context>
    <name>ExportPictureDialog</name>
    <message>
        <location filename="../cli/exportdialog.cpp" line="-485"/>
        <source>PNG picture</source>
        <translation>Рисунок PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing</source>
        <translation>Векторный рисунок SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+467"/>
        <source>Export Picture</source>
        <translation>Экспорт рисунка</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+265"/>
        <source>As in the window</source>
        <translation>Как в окне</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+265"/>
        <source>Classroom, readable</source>
        <translation>Классная доска, крупно</translation>
    </message>
    <message>
        <location line="-262"/>
        <source>As shown &amp;now</source>
        <translation>&amp;Как показано сейчас</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After s&amp;tep</source>
        <translation>После &amp;шага</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;whole run with its path</source>
        <translation>Весь &amp;прогон с путём</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Look:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shows:</source>
        <translation>Что на рисунке:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;cale:</source>
        <translation>&amp;Масштаб:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save…</source>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="-17"/>
        <source>The picture as it will be written, made smaller to fit.</source>
        <translation>Рисунок в том виде, в каком он будет записан, уменьшенный по размеру окна.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be written to %1. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason, a sentence of its own.</extracomment>
        <translation>Не удалось записать рисунок в %1. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>of %1</source>
        <extracomment>%1 is the number of the run&apos;s last step.</extracomment>
        <translation>из %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 × %2 pixels</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>%1 × %2 пикс.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-447"/>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid numeric input</source>
        <translation>Неверная запись числа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large to be a field file</source>
        <translation>Файл слишком велик для файла поля</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I/O error %1</source>
        <extracomment>A file error without words of its own; %1 is its number.</extracomment>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <location filename="../cli/headless.cpp" line="-17"/>
        <source>Ripplewalk field</source>
        <extracomment>The title of an exported SVG drawing.</extracomment>
        <translation>Поле Ripplewalk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the picture could not be made.</source>
        <translation>не удалось построить рисунок.</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written, such as &quot;Disk full.&quot;</extracomment>
        <translation>не удалось записать &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the animation could not be made.</source>
        <translation>не удалось создать анимацию.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frame %1 of %2</source>
        <extracomment>%1 frames of %2 have been drawn and written.</extracomment>
        <translation>кадр %1 из %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(%1, %2) holds %3 from the file, not a number the wave gave; the path cannot be traced through it.</source>
        <extracomment>%1 and %2 are the cell&apos;s column and row, %3 the number the field file put there.</extracomment>
        <translation>в клетке (%1, %2) стоит %3 из файла, а не номер, выданный волной; проложить путь через неё нельзя.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>path:</source>
        <extracomment>Before the cells of the path, from the start to the end, each as &quot;(x, y)&quot;.</extracomment>
        <translation>путь:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>length: %1</source>
        <extracomment>After the path: %1 is its number of steps.</extracomment>
        <translation>длина: %1</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is why, such as &quot;Disk full.&quot;</extracomment>
        <translation>не удалось записать в стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>LessonMenu</name>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="+58"/>
        <source>&amp;Maze</source>
        <translation>&amp;Лабиринт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Spiral</source>
        <translation>&amp;Спираль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rooms and doors</source>
        <translation>&amp;Комнаты и двери</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Two equal paths</source>
        <translation>Два &amp;равных пути</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Diagonal between walls</source>
        <translation>&amp;Диагональ между стенами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Unreachable end</source>
        <translation>&amp;Недостижимый финиш</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Largest open field</source>
        <translation>Самое &amp;большое открытое поле</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>&amp;Lesson</source>
        <translation>&amp;Урок</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Practice</source>
        <translation>&amp;Тренировка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tree</source>
        <translation>&amp;Дерево волны</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Steps</source>
        <translation>&amp;Шаги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Classroom</source>
        <translation>&amp;Классная доска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co&amp;mpare</source>
        <translation>&amp;Сравнение</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Examples</source>
        <translation>&amp;Примеры</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export P&amp;icture…</source>
        <translation>Экспорт &amp;рисунка…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export &amp;Animation…</source>
        <translation>Экспорт &amp;анимации…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Worksheet…</source>
        <translation>Рабочий &amp;лист…</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="-27"/>
        <source>No example fields were found in %1.</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>В папке %1 не найдено ни одного поля-примера.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="-245"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pathfinding Controls</source>
        <translation>Поиск пути</translation>
    </message>
    <message>
        <location filename="../ui/session/runcontrol.cpp" line="+7"/>
        <location filename="../ui/shell/mainlayout.cpp" line="+3"/>
        <source>Process Wave</source>
        <translation>Пуск волны</translation>
    </message>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="+1"/>
        <source>Interval:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Step</source>
        <translation>Шаг вперёд</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hilight Path</source>
        <translation>Показ пути</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Contorls:</source>
        <translation>Редактор:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toggle Edit Mode</source>
        <translation>Режим правки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Walls</source>
        <translation>Стены</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Field</source>
        <translation>Стереть всё</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Start</source>
        <translation>Задать старт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set End</source>
        <translation>Задать финиш</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <location filename="../ui/session/runcontrol.cpp" line="+1"/>
        <source>Pause Wave</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+40"/>
        <source>Ripplewalk algorithm</source>
        <translation>Алгоритм Ripplewalk</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+206"/>
        <source>Practice</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice field</source>
        <translation>Поле тренировки</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ask &amp;why now and then</source>
        <translation>Иногда спрашивать «&amp;Почему?»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Why?</source>
        <translation>Почему?</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Check my program&apos;s t&amp;race…</source>
        <translation>Проверить &amp;трассу моей программы…</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+200"/>
        <source>Cells &amp;numbered next</source>
        <translation>&amp;Номера следующего шага</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cell &amp;taken next</source>
        <translation>&amp;Клетка, взятая следующей</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="-32"/>
        <source>C&amp;lear Score</source>
        <translation>С&amp;бросить счёт</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-220"/>
        <source>%1: %2 answered, %3 without a mistake; %4 right, %5 missed, %6 wrong.</source>
        <extracomment>A line of the practice score: %1 is &quot;This run&quot; or &quot;All runs&quot;, then counts of answers.</extracomment>
        <translation>%1: ответов — %2, без ошибок — %3; верно — %4, пропущено — %5, неверно — %6.</translation>
    </message>
    <message>
        <location line="+229"/>
        <source>Practice works in view mode: press Toggle Edit Mode to go on.</source>
        <translation>Тренировка идёт в режиме просмотра: нажмите «Режим правки», чтобы переключить режим.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wave is running, so marks would be overtaken: pause it, or let it finish, to make guesses.</source>
        <translation>Волна идёт и обгонит ваши отметки: поставьте её на паузу или дождитесь конца, чтобы отвечать.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mark the cells of the shortest path between the start and the end, then press Hilight Path.</source>
        <translation>Отметьте клетки кратчайшего пути от старта до финиша, затем нажмите «Показ пути».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark the cell that the first press of Next Step puts in the queue, then press Next Step.</source>
        <translation>Отметьте клетку, которую первое нажатие «Шаг вперёд» поставит в очередь, затем нажмите «Шаг вперёд».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark the one cell the next step takes from the queue, then press Next Step or Ctrl+Y.</source>
        <translation>Отметьте одну клетку, которую следующий шаг возьмёт из очереди, затем нажмите «Шаг вперёд» или Ctrl+Y.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark the cell that the first press of Next Step numbers, then press Next Step.</source>
        <translation>Отметьте клетку, которой первое нажатие «Шаг вперёд» даст номер, затем нажмите «Шаг вперёд».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark every cell the next step numbers (none, if it numbers none), then press Next Step or Ctrl+Y.</source>
        <translation>Отметьте все клетки, которым следующий шаг даст номер (ни одной, если таких нет), затем нажмите «Шаг вперёд» или Ctrl+Y.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click a cell, or press Space on it, to mark or unmark it.</source>
        <translation>Щёлкните клетку или нажмите на ней Пробел, чтобы поставить или снять отметку.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 of %2 cells, %3 wrong.</source>
        <extracomment>How an answer went: %1 cells guessed right of %2 asked, %3 guesses wrong.</extracomment>
        <translation>верно %1 из %2, ошибочно отмечено %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seeding:</source>
        <translation>Запуск волны:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first press puts the start in the queue; the next one takes it.</source>
        <translation>Первое нажатие ставит старт в очередь, следующее берёт его оттуда.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first press numbers the start 1 and puts it in the queue.</source>
        <translation>Первое нажатие даёт старту номер 1 и ставит его в очередь.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step %1:</source>
        <extracomment>%1 is the wave step&apos;s number.</extracomment>
        <translation>Шаг %1:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wave takes the oldest cell, the first in the queue: %1.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>Волна берёт самую раннюю клетку — первую в очереди: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It took %1 from the queue, which had no free neighbour left.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>Из очереди взята клетка %1, у которой не осталось свободных соседей.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It took %1 from the queue and numbered its free neighbours.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>Из очереди взята клетка %1, и её свободные соседи получили номера.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last step:</source>
        <translation>Последний шаг:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The queue was empty, so the wave is done.</source>
        <translation>Очередь была пуста, и волна завершилась.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From the end it goes to a neighbour holding one less; of equal ones, the first in the order left, up, down, right.</source>
        <translation>От финиша путь идёт к соседу с номером на единицу меньше; из равных берётся первый в порядке: слева, сверху, снизу, справа.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From the end it goes to a neighbour holding one less; of equal ones, the column to the left comes first, then the upper cell.</source>
        <translation>От финиша путь идёт к соседу с номером на единицу меньше; из равных сначала берётся столбец левее, затем клетка выше.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The wave never reached the end, so there is no path.</source>
        <translation>Волна так и не дошла до финиша, поэтому пути нет.</translation>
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
        <translation>Ваши отметки — не путь: между стартом и финишем нет ни одной клетки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your marks are no path: %1 holds %2, but the cells between the start and the end hold 2 to %3.</source>
        <extracomment>%1 is a marked cell, %2 its wave number, %3 the end&apos;s wave number less one.</extracomment>
        <translation>Ваши отметки — не путь: у %1 номер %2, а у клеток между стартом и финишем номера от 2 до %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your marks are no path: %1 and %2 both hold %3, and a path passes each number once.</source>
        <extracomment>%1 and %2 are two marked cells, %3 the wave number both hold.</extracomment>
        <translation>Ваши отметки — не путь: у %1 и %2 один и тот же номер %3, а путь проходит каждый номер один раз.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your marks are no path: none of them holds %1, and a path passes every number from the start&apos;s 1 to the end&apos;s %2.</source>
        <extracomment>%1 is a wave number no mark holds, %2 the end&apos;s wave number.</extracomment>
        <translation>Ваши отметки — не путь: ни у одной из них нет номера %1, а путь проходит все номера от 1 у старта до %2 у финиша.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your marks are no path: %1, holding %2, and %3, holding %4, are not neighbours.</source>
        <extracomment>%1 is a cell and %2 its wave number, %3 the cell holding one less and %4 its number; either may be the start or the end.</extracomment>
        <translation>Ваши отметки — не путь: %1 с номером %2 и %3 с номером %4 — не соседи.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This run</source>
        <translation>Этот прогон</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All runs</source>
        <translation>Всего</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No answer graded yet.</source>
        <translation>Оценённых ответов пока нет.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Practice: %1</source>
        <extracomment>What a screen reader hears of the field after the cell; %1 is the last report.</extracomment>
        <translation>Тренировка: %1</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+24"/>
        <source>%1: the main window&apos;s rule.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 8: the eight neighbours, the column to the left first&quot;.</extracomment>
        <translation>%1. Это правило главного окна.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. The field beside shows its run, step for step with the main window&apos;s; mark your guesses there.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 4: the four side neighbours: left, up, down, right&quot;.</extracomment>
        <translation>%1. Поле рядом показывает прогон по этому правилу шаг за шагом вместе с главным окном; отмечайте свои ответы там.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yours is another shortest path; the field beside draws the one that the %1 rule&apos;s neighbour order picks first.</source>
        <extracomment>%1 is a rule&apos;s short name, e.g. &quot;4&quot;.</extracomment>
        <translation>Ваш путь — другой кратчайший; поле рядом показывает тот, который первым выбирает порядок соседей правила %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You marked the four side neighbours only: the wave numbers the diagonal ones too.</source>
        <translation>Вы отметили только четырёх соседей по сторонам: волна даёт номера и соседям по диагонали.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You marked the four side neighbours only: the wave numbers the diagonal ones too, %1.</source>
        <extracomment>%1 lists the diagonal neighbours left out, e.g. &quot;(1, 1) and (3, 3)&quot;.</extracomment>
        <translation>Вы отметили только четырёх соседей по сторонам: волна даёт номера и соседям по диагонали — %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You marked the neighbours of %1, the newest cell in the queue: the wave takes the oldest, %2, and numbers its neighbours.</source>
        <extracomment>%1 is the newest waiting cell, %2 the oldest, which the wave takes.</extracomment>
        <translation>Вы отметили соседей клетки %1, самой поздней в очереди: волна берёт самую раннюю, %2, и даёт номера её соседям.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You marked the neighbours of %1, the second cell in the queue: the wave takes the first, %2, and numbers its neighbours.</source>
        <extracomment>%1 is the second waiting cell, %2 the first, which the wave takes.</extracomment>
        <translation>Вы отметили соседей клетки %1, второй в очереди: волна берёт первую, %2, и даёт номера её соседям.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 already holds %2: the wave skips it.</source>
        <extracomment>%1 is a marked cell, %2 the number it holds already.</extracomment>
        <translation>Клетка %1 уже содержит %2: волна её пропускает.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already hold numbers: the wave skips them.</source>
        <extracomment>%1 lists marked cells that hold numbers already, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>У клеток %1 уже есть номера: волна их пропускает.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a wall: the wave never numbers it.</source>
        <extracomment>%1 is a marked wall.</extracomment>
        <translation>Клетка %1 — стена: волна никогда не даёт ей номер.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 are walls: the wave never numbers them.</source>
        <extracomment>%1 lists marked walls, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>Клетки %1 — стены: волна никогда не даёт им номеров.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You marked %1, the cell the step takes from the queue: it holds %2 already, and the wave numbers its free neighbours, not the cell itself.</source>
        <extracomment>%1 is the cell the step takes from the queue, %2 the number it holds.</extracomment>
        <translation>Вы отметили %1 — клетку, которую шаг берёт из очереди: у неё уже есть номер %2, и волна даёт номера её свободным соседям, а не ей самой.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You marked %1, the newest cell in the queue: the wave takes the oldest, %2.</source>
        <extracomment>%1 is the marked cell, the newest in the queue; %2 the oldest, which the wave takes.</extracomment>
        <translation>Вы отметили %1 — самую позднюю клетку в очереди: волна берёт самую раннюю, %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You marked %1, the waiting cell with the smallest coordinates: the wave takes the oldest in the queue, %2.</source>
        <extracomment>%1 is the marked cell, the waiting one with the smallest column and row; %2 the oldest in the queue, which the wave takes.</extracomment>
        <translation>Вы отметили %1 — ждущую клетку с наименьшими координатами: волна берёт самую раннюю в очереди, %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2 are not neighbours: each step of a path goes to a neighbour.</source>
        <extracomment>%1 and %2 are two cells of the marked path, holding numbers one apart.</extracomment>
        <translation>%1 и %2 — не соседи: каждый шаг пути идёт к соседней клетке.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From %1, holding %2, your path goes to %3, holding %4: each step goes to a neighbour holding one less.</source>
        <extracomment>%1 is a cell of the path and %2 its number, %3 the cell the marks go to next and %4 its number.</extracomment>
        <translation>От %1 с номером %2 ваш путь идёт к %3 с номером %4: каждый шаг должен вести к соседу с номером на единицу меньше.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You followed rising numbers from the start: %1 lies on no shortest path. Trace from the end, each step to a neighbour holding one less.</source>
        <extracomment>%1 is a marked cell that lies on no shortest path.</extracomment>
        <translation>Вы шли от старта по возрастающим номерам: %1 не лежит ни на одном кратчайшем пути. Прокладывайте путь от финиша, каждый раз к соседу с номером на единицу меньше.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You followed rising numbers from the start: %1 lie on no shortest path. Trace from the end, each step to a neighbour holding one less.</source>
        <extracomment>%1 lists marked cells that lie on no shortest path, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>Вы шли от старта по возрастающим номерам: %1 не лежат ни на одном кратчайшем пути. Прокладывайте путь от финиша, каждый раз к соседу с номером на единицу меньше.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>once</source>
        <translation>один раз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>twice</source>
        <translation>дважды</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 times</source>
        <translation>%1 раза</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2</source>
        <extracomment>One mistake in the score: %1 how often, %2 its short name, e.g. &quot;twice: the diagonals forgotten&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mistakes named: %1.</source>
        <extracomment>The mistakes named in the session, e.g. &quot;twice: the diagonals forgotten; once: a wall numbered&quot;.</extracomment>
        <translation>Распознанные ошибки: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Why does %1 get %2?</source>
        <extracomment>%1 is a cell the last step numbered, %2 its number.</extracomment>
        <translation>Почему клетка %1 получает номер %2?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its neighbour %1, which the wave took, holds %2</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the cell the step took, %2 its number.</extracomment>
        <translation>её сосед %1, которого взяла волна, содержит %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is %1 cells from the start in a straight line</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the number asked about.</extracomment>
        <translation>она в %1 клетках от старта по прямой</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it was number %1 of the cells queued</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the cell&apos;s place in the order of queuing.</extracomment>
        <translation>она была поставлена в очередь %1-й по счёту</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right. %1</source>
        <extracomment>%1 is the Steps window&apos;s words for the step.</extracomment>
        <translation>Верно. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not that one. %1</source>
        <extracomment>%1 is the Steps window&apos;s words for the step.</extracomment>
        <translation>Нет, не так. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <comment>a trace file refused</comment>
        <extracomment>%1 is the trace file&apos;s name, %2 why it was refused, e.g. &quot;mine.json: not a trace: …&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../ui/shell/dialogs.cpp" line="+64"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <location filename="../ui/texts/steptext.cpp" line="+28"/>
        <source>%1 is a wall</source>
        <extracomment>%1 is a cell, e.g. &quot;(3, 1)&quot;.</extracomment>
        <translation>%1 — стена</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, which the wave never enters</source>
        <extracomment>A value other than -1 below 0, which a field file gave. %1 is a cell, %2 the value.</extracomment>
        <translation>%1 содержит %2, и волна туда не заходит</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds %2 from the other wave: the waves meet here</source>
        <extracomment>Waves from the start and from the end: %1 is a cell the other wave numbered, %2 its number, counted from that wave&apos;s own end.</extracomment>
        <translation>%1 содержит %2 от другой волны: здесь волны встречаются</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 already holds %2</source>
        <extracomment>%1 is a cell, %2 the number it held before the step.</extracomment>
        <translation>%1 уже содержит %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them in the order left, up, down, right.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its side neighbours holding one less, %4 that number, %5 the first of them in the 4 rule&apos;s order.</extracomment>
        <translation>У %1 с номером %2 номер %4 имеют соседи %3; путь идёт к %5 — первому из них в порядке: слева, сверху, снизу, справа.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them clockwise from the cell above.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that number, %5 the first of them clockwise from the cell above.</extracomment>
        <translation>У %1 с номером %2 номер %4 имеют соседи %3; путь идёт к %5 — первому из них по часовой стрелке, начиная с клетки сверху.</translation>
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
        <translation>%1 и %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2</source>
        <extracomment>The earlier parts of a list, e.g. &quot;(4, 1), (5, 3) and (5, 1)&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Seeding: the start %1 and the end %2 get 1 and are put in the queue, where they wait, the start first.</source>
        <extracomment>Waves from the start and from the end: %1 is the start cell, %2 the end.</extracomment>
        <translation>Запуск волны: старт %1 и финиш %2 получают номер 1 и ставятся в очередь, где ждут, старт первым.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Seeding: the start %1 is the end too; it gets 1 and is put in the queue, and the two waves have met at once.</source>
        <extracomment>Waves from the start and from the end, when they are one cell: %1 is it.</extracomment>
        <translation>Запуск волны: старт %1 совпадает с финишем; он получает номер 1 и ставится в очередь, и две волны встретились сразу.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seeding: the start %1 gets 1 and is put in the queue, where it waits alone.</source>
        <extracomment>%1 is the start cell.</extracomment>
        <translation>Запуск волны: старт %1 получает номер 1 и ставится в очередь, где он пока один.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step %1: the waves have met and every cell of the level they met in has been taken: the run is done, with cells still waiting.</source>
        <extracomment>Waves from the start and from the end have met. %1 is the step&apos;s number.</extracomment>
        <translation>Шаг %1: волны встретились, и все клетки уровня, на котором они встретились, взяты из очереди: прогон завершён, хотя в очереди ещё есть клетки.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1 found the queue empty: the wave is done.</source>
        <extracomment>%1 is the step&apos;s number.</extracomment>
        <translation>На шаге %1 очередь оказалась пуста: волна завершена.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>It numbered no cell</source>
        <translation>Номер не получила ни одна клетка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It numbered %1 with %2 and queued it</source>
        <extracomment>%1 is one cell or a list of cells, %2 the number they all got.</extracomment>
        <translation>Клетка %1 получила номер %2 и поставлена в очередь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It numbered %1 with %2 and queued them</source>
        <translation>Клетки %1 получили номер %2 и поставлены в очередь</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 lies outside the field</source>
        <extracomment>%1 is one cell or a list of cells beyond the field&apos;s edge.</extracomment>
        <translation>%1 лежит вне поля</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lie outside the field</source>
        <translation>%1 лежат вне поля</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step %1 took the newest cell %2, which holds %3, from the queue.</source>
        <extracomment>The first sentence of a step of the stack rule, which takes the cell queued last. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>Шаг %1 взял из очереди самую позднюю клетку %2 с номером %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 took %2, which holds %3 counted from the end, from the queue.</source>
        <extracomment>Waves from the start and from the end: a cell of the end&apos;s wave. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>Шаг %1 взял из очереди %2 с номером %3, считая от финиша.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step %1 took %2, which holds %3 counted from the start, from the queue.</source>
        <translation>Шаг %1 взял из очереди %2 с номером %3, считая от старта.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 took %2, which holds %3, from the queue.</source>
        <extracomment>The first sentence of a step. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>Шаг %1 взял из очереди %2 с номером %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>; </source>
        <extracomment>Clauses of one sentence, e.g. &quot;It numbered (5, 3) with 4 and queued it; (3, 1) is a wall&quot;.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The waves have met: the run takes the other waiting cells that hold %1, then stops at the shortest meeting.</source>
        <extracomment>Waves from the start and from the end met in this step. %1 is the number of the cell it took.</extracomment>
        <translation>Волны встретились: прогон берёт остальные ждущие клетки с номером %1, а затем останавливается на самой короткой встрече.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>From %1, which holds %2, no neighbour holds %3: the path cannot go on.</source>
        <extracomment>%1 is a cell, %2 its number, %3 one less.</extracomment>
        <translation>У %1 с номером %2 нет соседа с номером %3: путь не может продолжиться.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From %1, which holds %2, the path goes to %3, the only neighbour holding %4.</source>
        <extracomment>%1 is a cell, %2 its number, %3 the neighbour the path goes to, %4 its number.</extracomment>
        <translation>От %1 с номером %2 путь идёт к %3 — единственному соседу с номером %4.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>The stack&apos;s numbers are not distances, so this path need not be a shortest one.</source>
        <translation>Номера стека — не расстояния, поэтому этот путь не обязательно кратчайший.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Rule %1: the eight neighbours, the column to the left first</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8&quot;, which is not translated.</extracomment>
        <translation>Правило %1: восемь соседей, сначала столбец левее</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the four side neighbours: left, up, down, right</source>
        <extracomment>A rule in one line; %1 is its name, &quot;4&quot;, which is not translated.</extracomment>
        <translation>Правило %1: четыре соседа по сторонам: слева, сверху, снизу, справа</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: eight neighbours, but no diagonal step between two walls</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8-no-squeeze&quot;, which is not translated.</extracomment>
        <translation>Правило %1: восемь соседей, но без шага по диагонали между двумя стенами</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the eight neighbours, clockwise from the cell above</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8-clockwise&quot;, which is not translated.</extracomment>
        <translation>Правило %1: восемь соседей по часовой стрелке, начиная с клетки сверху</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: waves from the start and from the end until they meet</source>
        <extracomment>A rule in one line; %1 is its name, &quot;bidirectional&quot;, which is not translated.</extracomment>
        <translation>Правило %1: волны от старта и от финиша, пока не встретятся</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the queue used as a stack; its numbers are not distances</source>
        <extracomment>A rule in one line; %1 is its name, &quot;stack&quot;, which is not translated.</extracomment>
        <translation>Правило %1: очередь как стек; номера — не расстояния</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them in the fixed order: the column to the left first, then the upper cell.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that number, %5 the first of them in the fixed order.</extracomment>
        <translation>У %1 с номером %2 номер %4 имеют соседи %3; путь идёт к %5 — первому из них в фиксированном порядке: сначала столбец левее, затем клетка выше.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>%1 is free, but the diagonal step to it passes between two walls, which this rule forbids</source>
        <extracomment>A diagonal neighbour the 8-no-squeeze rule does not let the wave enter. %1 is a cell.</extracomment>
        <translation>%1 свободна, но шаг к ней по диагонали проходит между двумя стенами, а это правило его запрещает</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>%1 holds 1: the path has reached the end.</source>
        <extracomment>Follows the last step of the end&apos;s side of a path from both ends. %1 is the end cell.</extracomment>
        <translation>%1 содержит 1: путь дошёл до финиша.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds 1: the path has reached the start.</source>
        <translation>%1 содержит 1: путь дошёл до старта.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path: the waves from the start and from the end never met, so there is no path.</source>
        <translation>Путь: волны от старта и от финиша так и не встретились, поэтому пути нет.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>The path: the end %1 is the start, and the path is that one cell.</source>
        <extracomment>The path of a start that is the end too. %1 is that cell.</extracomment>
        <translation>Путь: финиш %1 совпадает со стартом, и путь состоит из одной этой клетки.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>The waves met between the start %1 and the end %2, which are neighbours: the path is these two cells.</source>
        <extracomment>Waves from the start and from the end, when the start and the end are neighbours. %1 is the start, %2 the end.</extracomment>
        <translation>Волны встретились между стартом %1 и финишем %2, которые соседи: путь состоит из этих двух клеток.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The waves met between %1 and %2: the path goes from %1 back to the start and from %2 back to the end, each time to a neighbour of the same wave holding one less.</source>
        <extracomment>Waves from the start and from the end. %1 is the cell of the start&apos;s wave where they met, %2 its neighbour of the end&apos;s wave.</extracomment>
        <translation>Волны встретились между %1 и %2: путь идёт от %1 обратно к старту и от %2 обратно к финишу, каждый раз к соседу из той же волны с номером на единицу меньше.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The path: the end %1 holds no wave number, so there is no path.</source>
        <extracomment>%1 is the end cell.</extracomment>
        <translation>Путь: у финиша %1 нет номера волны, поэтому пути нет.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The path is traced from the end back to the start, each time to a neighbour holding one less.</source>
        <translation>Путь прокладывается от финиша обратно к старту, каждый раз к соседу с номером на единицу меньше.</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-347"/>
        <source>number the start 1 and put it in the queue</source>
        <translation>дать старту номер 1 и поставить в очередь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the queue is not empty:</source>
        <translation>пока очередь не пуста:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take the oldest cell from the queue</source>
        <translation>  взять из очереди самую раннюю клетку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  for each of its 8 neighbours, in order:</source>
        <translation>  для каждого из 8 её соседей по порядку:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it lies outside the field: skip it</source>
        <translation>    если сосед вне поля: пропустить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it is a wall: skip it</source>
        <translation>    если это стена: пропустить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it holds a number: skip it</source>
        <translation>    если у него есть номер: пропустить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    number it one more than the cell</source>
        <translation>    дать ему номер на 1 больше, чем у клетки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    put it at the end of the queue</source>
        <translation>    поставить его в конец очереди</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the queue is empty: the wave is done</source>
        <translation>очередь пуста: волна завершена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trace: begin at the end cell</source>
        <translation>путь: начать с клетки финиша</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the cell holds more than 1:</source>
        <translation>пока номер клетки больше 1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  go to the first neighbour holding one less</source>
        <translation>  перейти к первому соседу, меньшему на 1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1. Practice asks about this run.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 4: the four side neighbours: left, up, down, right&quot;.</extracomment>
        <translation>%1. Тренировка задаёт вопросы об этом прогоне.</translation>
    </message>
    <message>
        <location filename="../ui/companions/stepswindow.cpp" line="+122"/>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pseudo-code</source>
        <translation>Псевдокод</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cell taken:</source>
        <translation>Взятая клетка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its number:</source>
        <translation>Её номер:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue length:</source>
        <translation>Длина очереди:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oldest entry:</source>
        <translation>Первая в очереди:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Timeline:</source>
        <translation>&amp;Шкала шагов:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timeline</source>
        <translation>Шкала шагов</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+20"/>
        <source>Every step of the run, from the seeding to the end; moving it steps the run back or forward.</source>
        <translation>Все шаги прогона, от запуска волны до конца; ползунок переводит прогон назад или вперёд.</translation>
    </message>
    <message>
        <location filename="../ui/companions/stepswindow.cpp" line="+13"/>
        <source>Pseudo-&amp;code and words</source>
        <translation>&amp;Псевдокод и пояснения</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Words only</source>
        <translation>&amp;Только пояснения</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-15"/>
        <source>The steps are told in view mode: press Toggle Edit Mode to go on.</source>
        <translation>Шаги описываются в режиме просмотра: нажмите «Режим правки», чтобы переключить режим.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No wave yet: Next Step or Process Wave seeds it, and each step is told here.</source>
        <translation>Волны пока нет: её запускает «Шаг вперёд» или «Пуск волны», и здесь будет описан каждый шаг.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Step %1 of %2; 0 is the seeding.</source>
        <extracomment>%1 is the step the run stands at, %2 the last step of the whole run.</extracomment>
        <translation>Шаг %1 из %2; 0 — запуск волны.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause the wave to move along the timeline.</source>
        <translation>Поставьте волну на паузу, чтобы двигаться по шкале.</translation>
    </message>
    <message>
        <location filename="../ui/texts/steptext.cpp" line="+82"/>
        <source>  for each of its 4 neighbours, in order:</source>
        <translation>  для каждого из 4 её соседей по порядку:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  for each neighbour not between two walls:</source>
        <extracomment>The squeeze: a diagonal step between two walls that touch at a corner.</extracomment>
        <translation>  для каждого соседа не между двумя стенами:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  for each of its 8 neighbours, clockwise:</source>
        <translation>  для каждого из 8 её соседей по часовой стрелке:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>  take the newest cell from the queue</source>
        <translation>  взять из очереди самую позднюю клетку</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>number the start and the end 1, queue both</source>
        <translation>дать старту и финишу номер 1 и поставить в очередь</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the waves met, or the queue is empty: done</source>
        <translation>волны встретились или очередь пуста: конец</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>trace: begin where the two waves met</source>
        <translation>путь: начать с места встречи волн</translation>
    </message>
</context>
<context>
    <name>TPractice</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+5"/>
        <source>Yours is another shortest path; Hilight Path draws the one that its fixed neighbour order picks first.</source>
        <translation>Ваш путь — другой кратчайший; «Показ пути» рисует тот, который первым выбирает фиксированный порядок соседей.</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+674"/>
        <source>Check my program&apos;s trace</source>
        <translation>Проверить трассу моей программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traces (*.json);;All files (*)</source>
        <translation>Трассы (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Next &amp;Exercise</source>
        <translation>Следующее &amp;задание</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New &amp;Exercise</source>
        <translation>Новое &amp;задание</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+6"/>
        <source>A seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Зерно — целое число от 0 до 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, seed %2: done. Next Exercise gives seed %3.</source>
        <extracomment>%1 is a difficulty, %2 and %3 seeds, e.g. &quot;Medium, seed 12345: done. Next Exercise gives seed 12346.&quot;</extracomment>
        <translation>Уровень «%1», зерно %2: решено. «Следующее задание» даст зерно %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>On the field: %1, seed %2.</source>
        <extracomment>%1 is a difficulty, %2 the seed that gives this exercise again.</extracomment>
        <translation>На поле: уровень «%1», зерно %2.</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="-746"/>
        <source>Exercise</source>
        <translation>Задание</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Уровень:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from the clock</source>
        <translation>по часам</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+6"/>
        <source>The same seed and difficulty always give the same exercise.</source>
        <translation>Одни и те же зерно и уровень всегда дают одно и то же задание.</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+4"/>
        <source>&amp;Seed:</source>
        <translation>З&amp;ерно:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Exercise</source>
        <translation>Новое &amp;задание</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <location filename="../ui/shell/worksheetdialog.cpp" line="+84"/>
        <source>Worksheet</source>
        <translation>Рабочий лист</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>From the clock</source>
        <translation>По часам</translation>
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
        <translation>&amp;Количество:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Уровень:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rule:</source>
        <translation>&amp;Правило:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Seed:</source>
        <translation>З&amp;ерно:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paper:</source>
        <translation>&amp;Бумага:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Title:</source>
        <translation>&amp;Заголовок:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First task page</source>
        <translation>Первая страница с условием</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its answer page</source>
        <translation>Ответы к этому заданию</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Write…</source>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-471"/>
        <source>In edit mode, drag with Edit Walls to paint walls (or, from a wall, to erase them);</source>
        <translation>В режиме правки с инструментом «Стены» ведите мышью, чтобы рисовать стены (а начав со стены — стирать);</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with Set Start or Set End, release over a cell to place the point there.</source>
        <translation>с «Задать старт» или «Задать финиш» отпустите кнопку мыши над клеткой, чтобы поставить туда точку.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Z undoes an edit; Ctrl+Shift+Z or Ctrl+Y redoes it.</source>
        <translation>Ctrl+Z отменяет правку; Ctrl+Shift+Z или Ctrl+Y возвращает её.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+C copies the field as a picture and as text; Ctrl+V pastes a field in edit mode.</source>
        <translation>Ctrl+C копирует поле как рисунок и как текст; Ctrl+V вставляет поле в режиме правки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In view mode, Ctrl+Z takes back a wave step and Ctrl+Y steps again; a cell&apos;s tooltip</source>
        <translation>В режиме просмотра Ctrl+Z отменяет шаг волны, а Ctrl+Y повторяет его; подсказка клетки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>says why it has its number; F3 shows the wave&apos;s tree; hover the queue to find a cell.</source>
        <translation>объясняет, откуда её номер; F3 показывает дерево волны; наведите мышь на очередь, чтобы найти клетку.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F2 opens Practice: mark what the next step will number, and Next Step grades it.</source>
        <translation>F2 открывает тренировку: отметьте, что пронумерует следующий шаг, а «Шаг вперёд» оценит ответ.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit mode</source>
        <translation>Режим правки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: Wall</source>
        <translation>Режим правки: стена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: Start point</source>
        <translation>Режим правки: старт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: End point</source>
        <translation>Режим правки: финиш</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>View mode</source>
        <translation>Режим просмотра</translation>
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
        <translation>Поле</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>not set</source>
        <extracomment>Where the start or the end is when it lies outside the field.</extracomment>
        <translation>не задан</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A field of %1 by %2 cells. Start %3, end %4.</source>
        <extracomment>%1 and %2 are the field&apos;s width and height, %3 and %4 the start&apos;s and end&apos;s cells.</extracomment>
        <translation>Поле размером %1 на %2. Старт %3, финиш %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cursor on %1.</source>
        <extracomment>%1 is what the keyboard&apos;s cell is and why.</extracomment>
        <translation>Курсор на клетке %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+39"/>
        <source>a wall</source>
        <translation>стена</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+39"/>
        <source>wave number %1</source>
        <translation>номер волны %1</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>free</source>
        <translation>свободна</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>value %1</source>
        <extracomment>A value a field file gave, which is neither a wall nor a wave number.</extracomment>
        <translation>значение %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, the start</source>
        <extracomment>Added to what a cell holds.</extracomment>
        <translation>, старт</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, the end</source>
        <extracomment>Added to what a cell holds.</extracomment>
        <translation>, финиш</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor on %1: %2.</source>
        <extracomment>%1 is the keyboard&apos;s cell, %2 what it holds.</extracomment>
        <translation>Курсор на клетке %1: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the start</source>
        <translation>старт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end</source>
        <translation>финиш</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>from %1</source>
        <extracomment>%1 is the cell whose step numbered this one.</extracomment>
        <translation>от %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not reached yet</source>
        <translation>волна ещё не дошла</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not reachable</source>
        <translation>недостижима</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>value %1, never entered by the wave</source>
        <extracomment>A value a field file gave, which is neither a wall nor a wave number.</extracomment>
        <translation>значение %1, волна сюда не заходит</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>on the path</source>
        <translation>на пути</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>your guess</source>
        <translation>ваша отметка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>right</source>
        <translation>верно</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>missed</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wrong</source>
        <translation>неверно</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <extracomment>A cell explained: %1 is the cell, %2 what it is and why, e.g. &quot;wave number 4, from (4, 2)&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cells waiting in the wave&apos;s queue, oldest first: in each column the position, the x and the y of one cell.</source>
        <translation>Клетки, ждущие в очереди волны, от начала к концу: в каждом столбце — место в очереди, x и y одной клетки.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hard</source>
        <translation>Сложный</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No valid path exists!</source>
        <translation>Допустимого пути нет!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start and/or End points not set</source>
        <translation>Не задан старт и/или финиш</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected error.</source>
        <translation>Непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../ui/texts/worksheettexts.cpp" line="+17"/>
        <source>Difficulty: %1 · Seed: %2</source>
        <extracomment>Under an exercise&apos;s heading: %1 is the difficulty (&quot;Easy&quot;, &quot;Medium&quot;, &quot;Hard&quot;), %2 the seed that gives the field again, in the Practice window or with --generate.</extracomment>
        <translation>Уровень: %1 · Зерно: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Difficulty: %1 · Seed: %2 · Rule: %3</source>
        <extracomment>Under an exercise&apos;s heading of a worksheet made by another rule than 8: %1 is the difficulty, %2 the seed, %3 the rule&apos;s name (&quot;4&quot;, &quot;stack&quot;, ...), which is not translated.</extracomment>
        <translation>Уровень: %1 · Зерно: %2 · Правило: %3</translation>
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
        <translation>%1 — старт %2, %3 — финиш %4. Серые клетки — стены.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tasks</source>
        <translation>Что нужно сделать</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Run the waves from the start and from the end: write in every cell they reach its number, counted from 1 at the start or at the end.</source>
        <translation>1. Пустите волны от старта и от финиша: впишите в каждую клетку, до которой они дойдут, её номер, считая от 1 на старте или на финише.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Run the wave from the start: write its wave number in every cell the wave reaches. The start holds 1.</source>
        <translation>1. Пустите волну от старта: впишите номер волны в каждую клетку, до которой она дойдёт. У старта номер 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. List the first ten cells in the order they leave the queue, each as (column, row).</source>
        <translation>2. Выпишите первые десять клеток в том порядке, в каком они выходят из очереди, каждую в виде (столбец, строка).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Draw a path from the end back to the start, each step to a neighbour holding one less.</source>
        <translation>3. Проведите путь от финиша обратно к старту, каждый раз к соседу с номером на единицу меньше.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. Draw a shortest path from the end back to the start.</source>
        <translation>3. Проведите кратчайший путь от финиша обратно к старту.</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Exercise %1</source>
        <extracomment>The heading of an exercise&apos;s task page; %1 is its number.</extracomment>
        <translation>Задание %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <extracomment>Where a learner writes their name, at the top of a task page.</extracomment>
        <translation>Имя:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S</source>
        <extracomment>The letter that marks the start cell on a task page&apos;s field.</extracomment>
        <translation>С</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E</source>
        <extracomment>The letter that marks the end cell on a task page&apos;s field.</extracomment>
        <translation>Ф</translation>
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
        <translation>Ответы к заданию %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The first ten cells taken from the queue:</source>
        <translation>Первые десять клеток, взятые из очереди:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The path the program traces, from the start to the end:</source>
        <translation>Путь, который прокладывает программа, от старта до финиша:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length: %1</source>
        <extracomment>The path&apos;s length: %1 is its number of steps, the cells on it less one.</extracomment>
        <translation>Длина: %1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Wave algorithm worksheet</source>
        <translation>Рабочий лист: волновой алгоритм</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Walls: solid black. The start: dark blue, dark grey in print, holding 1. The end: yellow, the palest fill. Cells the wave numbered: light blue, mid grey in print. The path: cells framed in white and black, joined by a line with black edges and a white halo.</source>
        <extracomment>Under an answer page&apos;s field, what its fills and the line mean.</extracomment>
        <translation>Стены — сплошной чёрный. Старт — тёмно-синий, при печати тёмно-серый, с номером 1. Финиш — жёлтый, самая светлая заливка. Клетки, которые пронумеровала волна, — голубые, при печати средне-серые. Путь — клетки в белой и чёрной рамке, соединённые линией с чёрными краями и белым ореолом.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the worksheet could not be made.</source>
        <translation>не удалось создать рабочий лист.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <location filename="../ui/texts/worksheetdialogtexts.cpp" line="+8"/>
        <source>Written to %1 with seed %2.</source>
        <extracomment>Once the Worksheet dialog has written the file: %1 is the file&apos;s name, %2 the seed, which gives the same worksheet again.</extracomment>
        <translation>Записано в %1, зерно %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason, e.g. &quot;Disk full.&quot;</extracomment>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelled: no file was written.</source>
        <translation>Отменено: файл не записан.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Зерно — целое число от 0 до 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Making the worksheet…</source>
        <translation>Создание рабочего листа…</translation>
    </message>
</context>
</TS>
