<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <location filename="../ui/shell/about.cpp" line="+14"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+493"/>
        <source>Ripplewalk algorithm implementation</source>
        <translation>Implementación del algoritmo Ripplewalk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written by the Ripplewalk developers</source>
        <translation>Por los desarrolladores de Ripplewalk</translation>
    </message>
    <message>
        <location filename="../ui/shell/about.cpp" line="+15"/>
        <source>Okay</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CheckTrace</name>
    <message>
        <location filename="../ui/texts/checktracetexts.cpp" line="+15"/>
        <source>nothing</source>
        <extracomment>What a step queued when it queued no cell.</extracomment>
        <translation>nada</translation>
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
        <translation>paso %1: sacó %2, la celda más reciente de la cola; la onda saca la más antigua, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: took %2, the second cell in the queue; the wave takes the first, %3</source>
        <translation>paso %1: sacó %2, la segunda celda de la cola; la onda saca la primera, %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2, the second newest cell in the queue; the wave takes the newest, %3</source>
        <translation>paso %1: sacó %2, la segunda celda más reciente de la cola; la onda saca la más reciente, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: took %2, the waiting cell lowest by its column, then its row; the wave takes the oldest, %3</source>
        <translation>paso %1: sacó %2, la celda en espera de menor columna y, después, de menor fila; la onda saca la más antigua, %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2, the waiting cell lowest by its column, then its row; the wave takes the newest, %3</source>
        <translation>paso %1: sacó %2, la celda en espera de menor columna y, después, de menor fila; la onda saca la más reciente, %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>step %1: took %2; the wave takes %3, the oldest cell in the queue</source>
        <translation>paso %1: sacó %2; la onda saca %3, la celda más antigua de la cola</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2; the wave takes %3, the newest cell in the queue</source>
        <translation>paso %1: sacó %2; la onda saca %3, la celda más reciente de la cola</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the trace gives the path %1; the wave finds none</source>
        <extracomment>%1 lists the cells of the path the trace gave, from the start to the end.</extracomment>
        <translation>la traza da el camino %1; la onda no encuentra ninguno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the trace finds no path; the wave traces %1</source>
        <extracomment>%1 lists the cells of the wave&apos;s path, from the start to the end.</extracomment>
        <translation>la traza no encuentra ningún camino; la onda traza %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the path %1 is no shortest path; the wave traces %2</source>
        <extracomment>%1 and %2 list the cells of two paths, from the start to the end.</extracomment>
        <translation>el camino %1 no es uno de los más cortos; la onda traza %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the diagonals forgotten</source>
        <translation>las diagonales olvidadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the queue used as a stack</source>
        <translation>la cola usada como pila</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a cell numbered again</source>
        <translation>una celda numerada otra vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a wall numbered</source>
        <translation>una pared numerada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cell taken numbered instead of its neighbours</source>
        <translation>numerada la celda sacada en lugar de sus vecinas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the second cell taken instead of the first</source>
        <translation>sacada la segunda celda en lugar de la primera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the newest cell taken</source>
        <translation>sacada la celda más reciente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the lowest cell taken</source>
        <translation>sacada la celda de menores coordenadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a step to a cell that is no neighbour</source>
        <translation>un paso a una celda que no es vecina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a step to any smaller number rather than one less</source>
        <translation>un paso a cualquier número menor en lugar de a uno menos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path from the start by rising numbers</source>
        <translation>el camino desde el inicio por números crecientes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the whole file</source>
        <translation>el archivo entero</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not a trace: larger than %1 MB.</source>
        <extracomment>%1 is the largest size read, in megabytes.</extracomment>
        <translation>no es una traza: ocupa más de %1 MB.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a trace: not JSON: %1 at byte %2.</source>
        <extracomment>%1 is why the JSON parser stopped, %2 the byte where it did.</extracomment>
        <translation>no es una traza: no es JSON: %1 en el byte %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a JSON object.</source>
        <extracomment>%1 is a place in the file, such as steps[3], or &quot;the whole file&quot;.</extracomment>
        <translation>%1 no es un objeto JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is missing.</source>
        <translation>falta %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a list.</source>
        <translation>%1 no es una lista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a cell [x, y] of two whole numbers.</source>
        <translation>%1 no es una celda [x, y] de dos números enteros.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 lies outside the field.</source>
        <translation>%1 queda fuera del campo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a whole number from %2 to %3.</source>
        <extracomment>%1 is a place in the file, %2 and %3 the lowest and highest number allowed.</extracomment>
        <translation>%1 no es un número entero de %2 a %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not &quot;outside&quot;, &quot;wall&quot;, &quot;numbered&quot;, &quot;queued&quot; or &quot;refused&quot;.</source>
        <translation>%1 no es &quot;outside&quot;, &quot;wall&quot;, &quot;numbered&quot;, &quot;queued&quot; ni &quot;refused&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not the field&apos;s, %2: the trace is of another field.</source>
        <extracomment>%1 is &quot;start&quot; or &quot;end&quot;, %2 the field&apos;s cell.</extracomment>
        <translation>%1 no coincide con la celda del campo, %2: la traza es de otro campo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 gives %2, but the field&apos;s is %3: the trace is of another field.</source>
        <extracomment>%1 is a place in the file, %2 the size it gives, %3 the field&apos;s.</extracomment>
        <translation>%1 da %2, pero el campo tiene %3: la traza es de otro campo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not a trace: %1</source>
        <extracomment>%1 says what is wrong where in the file.</extracomment>
        <translation>no es una traza: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The trace is right: each of its %1 steps is the wave&apos;s.</source>
        <extracomment>%1 is the number of steps the trace holds.</extracomment>
        <translation>La traza es correcta: sus %1 pasos coinciden todos con los de la onda.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its numbers are the wave&apos;s.</source>
        <translation>Sus números son los de la onda.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It finds no path, and there is none.</source>
        <translation>No encuentra ningún camino, y no lo hay.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its path is a shortest one.</source>
        <translation>Su camino es uno de los más cortos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>step 0: queued %1; the wave starts by queuing %2</source>
        <extracomment>%1 lists the cells the trace queued first, %2 those the wave queues.</extracomment>
        <translation>paso 0: puso en la cola: %1; la onda empieza poniendo en la cola: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>step %1: took %2, which is not waiting in the queue; the wave takes %3</source>
        <extracomment>%1 is the step, %2 the cell the trace took, %3 the one the wave takes.</extracomment>
        <translation>paso %1: sacó %2, que no está esperando en la cola; la onda saca %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>step %1: took %2 and queued %3; the wave queues %4</source>
        <extracomment>%1 is the step, %2 the cell taken, %3 the cells the trace queued, %4 the wave&apos;s.</extracomment>
        <translation>paso %1: sacó %2 y puso en la cola: %3; la onda pone en la cola: %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: queued %2; the wave queues the same cells in its neighbour order, %3</source>
        <translation>paso %1: puso en la cola: %2; la onda pone en la cola las mismas celdas en su orden de vecinas: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>step %1: gave %2 the number %3; the wave gives it %4</source>
        <extracomment>%1 is the step, %2 a cell, %3 the number the trace gave it, %4 the wave&apos;s.</extracomment>
        <translation>paso %1: dio a %2 el número %3; la onda le da %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>step %1: took %2; the wave is already done there</source>
        <translation>paso %1: sacó %2; en ese punto la onda ya ha terminado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the trace ends after step %1; the wave goes on and takes %2</source>
        <extracomment>%1 is the last step the trace holds, %2 the cell the wave takes next.</extracomment>
        <translation>la traza termina tras el paso %1; la onda sigue y saca %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the numbers differ at %1: the trace has %2, the wave %3</source>
        <extracomment>%1 is a cell, %2 the number the trace gives it, %3 the wave&apos;s (-1 a wall, 0 a free cell).</extracomment>
        <translation>los números difieren en %1: la traza tiene %2; la onda, %3</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+39"/>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classroom field</source>
        <translation>Campo del aula</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+133"/>
        <source>Cursor on %1.</source>
        <extracomment>%1 is what the keyboard&apos;s cell is, e.g. &quot;(5, 3): wave number 4, from (4, 2)&quot;.</extracomment>
        <translation>Cursor en %1.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Edit mode: the field as it is being edited</source>
        <translation>Modo de edición: el campo tal como se está editando</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No wave yet: Space takes the first step, Enter runs the wave</source>
        <translation>Aún no hay onda: Espacio da el primer paso, Intro lanza la onda</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Step %1 of %2 · wave number %3 · %4</source>
        <extracomment>%1 the step the run stands at, %2 the last step of the whole run, %3 the number of the cell the step took, %4 how many cells wait, e.g. &quot;7 cells waiting&quot;.</extracomment>
        <translation>Paso %1 de %2 · número de onda %3 · %4</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Step %1 of %2 · the queue is empty: the wave is done</source>
        <extracomment>%1 the step the run stands at, %2 the last step of the whole run.</extracomment>
        <translation>Paso %1 de %2 · la cola está vacía: la onda ha terminado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no cell waiting</source>
        <translation>ninguna celda en espera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 cell waiting</source>
        <translation>1 celda en espera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cells waiting</source>
        <translation>%1 celdas en espera</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · P: pseudo-code · F5: close</source>
        <translation>Espacio: Próximo paso · Intro: Lanzar onda · Inicio: volver a la inicialización · Fin: ir al final · + − o rueda: zoom · arrastrar: desplazar · F: ajustar · F11: pantalla completa · P: pseudocódigo · F5: cerrar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rule %1 · %2</source>
        <extracomment>%1 is a rule&apos;s short name, e.g. &quot;4&quot;, %2 the line of what the run stands at.</extracomment>
        <translation>Regla %1 · %2</translation>
    </message>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+1"/>
        <source>Queue, oldest first:</source>
        <translation>Cola, la más antigua primero:</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-13"/>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>taken %1</source>
        <extracomment>The cell the last step took from the queue, e.g. &quot;taken (3, 2)&quot;.</extracomment>
        <translation>sacada %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>… and %1 more</source>
        <extracomment>The waiting cells beyond those listed.</extracomment>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+1"/>
        <source>Pseudo-code</source>
        <translation>Pseudocódigo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wall</source>
        <translation>pared</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>numbered by the wave</source>
        <translation>numerada por la onda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>path</source>
        <translation>camino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cell just taken</source>
        <translation>celda recién sacada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells just numbered</source>
        <translation>celdas recién numeradas</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+4"/>
        <source>The clipboard did not answer.</source>
        <translation>El portapapeles no respondió.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/commandline.cpp" line="+737"/>
        <source>ripplewalk [options] [FILE]</source>
        <translation>ripplewalk [opciones] [FILE]</translation>
    </message>
    <message>
        <location line="-320"/>
        <source>--generate needs a folder.</source>
        <translation>--generate necesita una carpeta.</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>--count needs a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--count necesita un número entero de 1 a %1, no &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--difficulty is easy, medium or hard, not &apos;%1&apos;.</source>
        <translation>--difficulty es easy, medium o hard, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--seed needs a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.</source>
        <translation>--seed necesita un número entero de 0 a 18446744073709551615, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--seed %1 with --count %2 would need seeds past 18446744073709551615.</source>
        <extracomment>%1 is the seed given, %2 the count of exercises.</extracomment>
        <translation>--seed %1 con --count %2 necesitaría semillas mayores que 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>--worksheet writes a .pdf file, not &apos;%1&apos;.</source>
        <translation>--worksheet escribe un archivo .pdf, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--paper is a4 or letter, not &apos;%1&apos;.</source>
        <translation>--paper es a4 o letter, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--title needs a text.</source>
        <translation>--title necesita un texto.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>With --export, --animate or --compare: the picture&apos;s scale, 0.5 to 8 (1: %1 x %2 pixels; for --compare, a slide of %3 x %4).</source>
        <translation>Con --export, --animate o --compare: la escala de la imagen, de 0.5 a 8 (1: %1 x %2 píxeles; para --compare, una diapositiva de %3 x %4).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>With --export or --animate: draw the Classroom window&apos;s readable look: large centred numbers, colours that survive grey print, column and row numbers; with --step or --animate, the step&apos;s rings.</source>
        <translation>Con --export o --animate: dibuja el aspecto legible de la ventana Aula: números grandes y centrados, colores que resisten la impresión en gris, números de columna y de fila; con --step o --animate, los anillos del paso.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --animate only.</source>
        <translation>--%1 solo va con --animate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw the run over FILE frame by frame, as --export --step draws each step, without a window, to OUT: an animated .gif, an .mp4 video or a .pdf with a page per frame. The field as opened comes first, the path last.</source>
        <translation>Dibuja fotograma a fotograma la ejecución sobre FILE, como --export --step dibuja cada paso, sin ventana, en OUT: un .gif animado, un vídeo .mp4 o un .pdf con una página por fotograma. Primero va el campo tal como se abrió y, al final, el camino.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --animate: a frame per step (step, when not given) or per wave number (wave).</source>
        <translation>Con --animate: un fotograma por paso (step, si no se indica) o por cada número que da la onda (wave).</translation>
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
        <translation>Con --animate: empieza en el paso N de la ejecución (0: el inicio numerado) en lugar de en el campo tal como se abrió.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --animate: end at step M of the run instead of the path.</source>
        <translation>Con --animate: termina en el paso M de la ejecución en lugar de en el camino.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --animate: how long a frame stays up, %1 to %2 milliseconds (400 when not given); the first and the last stay four times as long.</source>
        <translation>Con --animate: cuánto tiempo se muestra cada fotograma, de %1 a %2 milisegundos (400 si no se indica); el primero y el último se muestran cuatro veces más tiempo.</translation>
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
        <translation>Observa cómo el algoritmo de onda halla el camino más corto en una cuadrícula.
También se aceptan las opciones propias de Qt, como -platform y -style.</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <location line="-348"/>
        <source>Run the wave over FILE to its end without a window and print the numbered field and the path.</source>
        <translation>Lanza la onda sobre FILE hasta el final, sin ventana, y muestra el campo numerado y el camino.</translation>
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
Ejemplos:
  ripplewalk maze.field
      Abre la ventana con el campo de maze.field.
  ripplewalk --solve maze.field
      Muestra el campo numerado y el camino; --json los muestra en JSON.
  ripplewalk --export wave.png --step 5 --scale 2 maze.field
      Dibuja el campo tras el inicio y 5 pasos de la onda, al doble de tamaño.
  ripplewalk --generate class --count 20 --difficulty hard --seed 12345
      Escribe 20 campos de ejercicio difíciles en la carpeta class.
  ripplewalk --worksheet class.pdf --count 20 --difficulty hard --seed 12345
      Escribe los mismos 20 ejercicios en un PDF para imprimir: primero las
      páginas de tareas, después las soluciones.
  ripplewalk --check-trace mine.json maze.field
      Comprueba paso a paso la onda que escribió tu propio programa, en el JSON
      de --solve --json --steps, y señala la primera diferencia y el error
      conocido con el que coincide.

--solve y --export no necesitan pantalla. Terminan con 0 si todo va bien
(--solve: se encontró un camino), 1 si no hay camino (--solve, y --export con
--run), y 2 si se rechazó la línea de comandos o el archivo, si el inicio o el
fin quedan fuera del campo, o si no se pudo escribir la imagen. --generate
termina con 0 cuando ha escrito todos los archivos, y 2 si se rechazó la línea
de comandos o no se pudo escribir la carpeta; --worksheet, con 0 cuando ha
escrito el PDF, y 2 si se rechazó la línea de comandos o no se pudo escribir
el PDF. --check-trace termina con 0 si la traza es correcta, 1 si difiere, y 2
si se rechazó la línea de comandos, el campo o la traza.
</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>--animate writes a .gif, an .mp4 or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--animate escribe un archivo .gif, .mp4 o .pdf, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--frames is step or wave, not &apos;%1&apos;.</source>
        <translation>--frames es step o wave, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--from needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--from necesita un número entero desde 0, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--to needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--to necesita un número entero desde 0, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--from %1 comes after --to %2.</source>
        <extracomment>%1 is the first step asked for, %2 the last.</extracomment>
        <translation>--from %1 es posterior a --to %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--delay needs a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--delay necesita un número entero de milisegundos de %1 a %2, no &apos;%3&apos;.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>--check-trace needs a trace file.</source>
        <translation>--check-trace necesita un archivo de traza.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>With --solve, --export, --animate, --generate, --worksheet or --check-trace: run the wave by RULE, one of %1 (8 when not given).</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated.</extracomment>
        <translation>Con --solve, --export, --animate, --generate, --worksheet o --check-trace: lanza la onda según la regla RULE, una de %1 (8 si no se indica).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 goes with --solve, --export, --animate, --generate, --worksheet or --check-trace only.</source>
        <translation>--%1 solo va con --solve, --export, --animate, --generate, --worksheet o --check-trace.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With --solve: print one JSON object instead.</source>
        <translation>Con --solve: muestra en su lugar un único objeto JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --solve: tell every step of the wave and of the path in words, or add them to the JSON as &quot;steps&quot;.</source>
        <translation>Con --solve: explica con palabras cada paso de la onda y del camino, o los añade al JSON como &quot;steps&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --export, --animate or --compare only.</source>
        <translation>--%1 solo va con --export, --animate o --compare.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 goes with --export or --animate only.</source>
        <translation>--%1 solo va con --export o --animate.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw the field of FILE as the window&apos;s field view does, without a window, to OUT: a .png, .svg or .pdf file.</source>
        <translation>Dibuja el campo de FILE como lo dibuja la ventana, pero sin ventana, en OUT: un archivo .png, .svg o .pdf.</translation>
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
        <translation>Con --export: antes lanza la onda hasta el final y traza el camino.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --export: show the field after the start and N wave steps, as N + 1 presses of Next Step leave it.</source>
        <translation>Con --export: muestra el campo tras el inicio y N pasos de la onda, como lo dejan N + 1 pulsaciones de Próximo paso.</translation>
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
        <translation>Escribe en la carpeta DIR campos de ejercicio nuevos, hechos a partir de una semilla; las mismas opciones escriben siempre los mismos archivos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>With --generate or --worksheet: how many fields, 1 to 1000 (1 when not given).</source>
        <translation>Con --generate o --worksheet: cuántos campos, de 1 a 1000 (1 si no se indica).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --generate or --worksheet: easy (when not given), medium or hard.</source>
        <translation>Con --generate o --worksheet: easy (si no se indica), medium o hard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --generate or --worksheet: the seed of the first field, a whole number from 0 to 18446744073709551615; the next fields take the next seeds. Drawn from the clock and printed when not given.</source>
        <translation>Con --generate o --worksheet: la semilla del primer campo, un número entero de 0 a 18446744073709551615; los campos siguientes toman las semillas siguientes. Si no se indica, se toma del reloj y se muestra.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>--worksheet cannot be used with --%1.</source>
        <translation>--worksheet no puede usarse con --%1.</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>--%1 goes with --generate or --worksheet only.</source>
        <translation>--%1 solo va con --generate o --worksheet.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>--%1 goes with --worksheet only.</source>
        <translation>--%1 solo va con --worksheet.</translation>
    </message>
    <message>
        <location line="+258"/>
        <source>--%1 takes no FILE, but &apos;%2&apos; was given.</source>
        <translation>--%1 no lleva FILE, pero se indicó &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Usage: %1
       %2
       %3
       %4
       %5
</source>
        <translation>Uso: %1
     %2
     %3
     %4
     %5
</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowsystemtexts.cpp" line="+25"/>
        <source>cannot open the window: Qt has no platform &quot;%1&quot;</source>
        <translation>no se puede abrir la ventana: Qt no tiene la plataforma «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot open the window: Qt has no platform &quot;%1&quot; (installed: %2)</source>
        <extracomment>%1 is the platform asked for, %2 those Qt has, as Qt lists them.</extracomment>
        <translation>no se puede abrir la ventana: Qt no tiene la plataforma «%1» (instaladas: %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot open the window: the window system could not start: %1</source>
        <extracomment>%1 is what Qt said, in English.</extracomment>
        <translation>no se puede abrir la ventana: el sistema de ventanas no pudo arrancar: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot open the window: Qt&apos;s platform &quot;%1&quot; could not start: %2</source>
        <extracomment>%1 is the platform asked for, such as eglfs; %2 what Qt said, in English.</extracomment>
        <translation>no se puede abrir la ventana: la plataforma «%1» de Qt no pudo arrancar: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot open the window: no display could be reached (see DISPLAY and WAYLAND_DISPLAY); --solve and --export need no display</source>
        <translation>no se puede abrir la ventana: no se alcanzó ninguna pantalla (véanse DISPLAY y WAYLAND_DISPLAY); --solve y --export no necesitan pantalla</translation>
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
        <translation>Muestra el programa en el idioma CODE (como de, fr o zh_CN; en para inglés) en lugar del idioma del escritorio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location line="-189"/>
        <source>Write the exercises that --generate would make as a PDF for a class to OUT.pdf: a task page for each, then an answer page for each.</source>
        <translation>Escribe en OUT.pdf, como PDF para una clase, los ejercicios que crearía --generate: una página de tareas por cada uno y, después, una página de soluciones por cada uno.</translation>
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
Ventanas y teclas (cada tecla muestra y oculta su ventana, desde cualquiera):
  F2  Práctica: marca las celdas que numera el paso siguiente, y el paso califica
      las marcas.
  F3  El árbol de la onda, dibujado en el campo.
  F4  Pasos: el algoritmo en pseudocódigo y en palabras; Ctrl++, Ctrl+- y Ctrl+0
      los amplían y reducen.
  F5  Aula: el campo en grande para un proyector. Espacio: Próximo paso, Intro:
      Lanzar onda, Inicio y Fin: a la inicialización y al final, + y -: zoom,
      F: ajustar, P: el pseudocódigo, F11: pantalla completa.
  F6  Comparar: el campo con dos a cuatro reglas lado a lado, con las teclas del
      Aula salvo P.
</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>--rule takes one of %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated; %2 is the name given.</extracomment>
        <translation>--rule admite una de %1, no &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>--compare writes a .png, an .svg or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--compare escribe un archivo .png, .svg o .pdf, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--compare needs --rules.</source>
        <translation>--compare necesita --rules.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--rules takes names from %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated; %2 is the name given.</extracomment>
        <translation>--rules admite nombres de %1, no &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--rules names two to four rules separated by commas, not &apos;%1&apos;.</source>
        <translation>--rules indica de dos a cuatro reglas separadas por comas, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>RULE</source>
        <translation>RULE</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>--%1 goes with --export or --compare only.</source>
        <translation>--%1 solo va con --export o --compare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw FILE run by several rules side by side for a slide, without a window, to OUT: a .png, .svg or .pdf file, each pane with its figures.</source>
        <translation>Dibuja FILE recorrido con varias reglas, una junto a otra, para una diapositiva, sin ventana, en OUT: un archivo .png, .svg o .pdf, cada panel con sus cifras.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --compare: the panes&apos; rules, two to four rule names separated by commas; the cells where a pane&apos;s numbers differ from the first pane&apos;s are marked.</source>
        <translation>Con --compare: las reglas de los paneles, de dos a cuatro nombres de regla separados por comas; se marcan las celdas en las que los números de un panel difieren de los del primero.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>R1,R2</source>
        <translation>R1,R2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--%1 goes with --compare only.</source>
        <translation>--%1 solo va con --compare.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OUT.pdf</source>
        <translation>OUT.pdf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With --worksheet: the paper, a4 (when not given) or letter.</source>
        <translation>Con --worksheet: el papel, a4 (si no se indica) o letter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --worksheet: the title over every page.</source>
        <translation>Con --worksheet: el título que encabeza cada página.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check TRACE.json, a wave that your own program printed in the JSON of --solve --json --steps, against the wave over FILE: the first step that differs and the known mistake it matches.</source>
        <translation>Comprueba TRACE.json, una onda que tu propio programa escribió en el JSON de --solve --json --steps, con la onda sobre FILE: indica el primer paso que difiere y el error conocido con el que coincide.</translation>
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
        <translation>--compare no puede usarse con --%1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] [--delay MS] [--scale F] [--classroom] FILE</source>
        <translation>ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] [--delay MS] [--scale F] [--classroom] FILE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--animate cannot be used with --%1.</source>
        <translation>--animate no puede usarse con --%1.</translation>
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
        <translation>--check-trace no puede usarse con --%1.</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A field file: opened once the window is shown, or solved or drawn.</source>
        <translation>Un archivo de campo: se abre al mostrarse la ventana, o se resuelve o se dibuja.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--language takes one of %1, not &apos;%2&apos;.</source>
        <translation>--language admite uno de %1, no &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one FILE can be opened; %1 were given: &apos;%2&apos;.</source>
        <translation>Solo se puede abrir un FILE; se indicaron %1: &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;, &apos;</source>
        <translation>&apos;, &apos;</translation>
    </message>
    <message>
        <location line="-329"/>
        <source>--solve and --export cannot be used together.</source>
        <translation>--solve y --export no pueden usarse juntas.</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>--json goes with --solve only.</source>
        <translation>--json solo va con --solve.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--steps goes with --solve only.</source>
        <translation>--steps solo va con --solve.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --export only.</source>
        <translation>--%1 solo va con --export.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>--%1 was given more than once.</source>
        <translation>--%1 se indicó más de una vez.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>--generate cannot be used with --%1.</source>
        <translation>--generate no puede usarse con --%1.</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+13"/>
        <source>--run and --step cannot be used together.</source>
        <translation>--run y --step no pueden usarse juntas.</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>--%1 needs a FILE.</source>
        <translation>--%1 necesita un FILE.</translation>
    </message>
    <message>
        <location line="-655"/>
        <source>--export writes a .png, an .svg or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--export escribe un archivo .png, .svg o .pdf, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--step needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--step necesita un número entero desde 0, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>--scale needs a number from 0.5 to 8, not &apos;%1&apos;.</source>
        <translation>--scale necesita un número de 0.5 a 8, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+839"/>
        <source>
Usage: </source>
        <translation>
Uso: </translation>
    </message>
    <message>
        <location filename="../cli/headless.cpp" line="+103"/>
        <source>seed: %1</source>
        <extracomment>The seed drawn from the clock, printed before the files&apos; names or once the worksheet is written.</extracomment>
        <translation>semilla: %1</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>cannot make the folder.</source>
        <translation>no se puede crear la carpeta.</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <location filename="../ui/companions/comparewindow.cpp" line="+31"/>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panes:</source>
        <translation>Paneles:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared fields</source>
        <translation>Campos comparados</translation>
    </message>
    <message>
        <location filename="../ui/texts/comparetexts.cpp" line="+20"/>
        <location line="+6"/>
        <source>%1 of %2</source>
        <extracomment>A figure so far of the same figure at the end of the run, e.g. &quot;12 of 40&quot;.
----------
A figure the run has none of yet.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>path %1</source>
        <translation>camino %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path</source>
        <translation>sin camino</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · steps %2 · cells numbered %3 · longest queue %4 · end&apos;s number %5 · %6</source>
        <extracomment>Under a pane: %1 the rule, then the figures: steps, cells numbered, the longest queue, the end&apos;s number, and %6 the path (&quot;path 12 of 15&quot; or &quot;no path&quot;).</extracomment>
        <translation>%1 · pasos %2 · celdas numeradas %3 · cola más larga %4 · número del fin %5 · %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rule of pane %1</source>
        <extracomment>A screen reader&apos;s name of the rule choice of a pane, e.g. &quot;Rule of pane 2&quot;.</extracomment>
        <translation>Regla del panel %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pane 1: %1, the program&apos;s rule</source>
        <extracomment>The first pane&apos;s rule, which cannot be changed, e.g. &quot;Pane 1: 8, the program&apos;s rule&quot;.</extracomment>
        <translation>Panel 1: %1, la regla del programa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hatched corners: the number differs from the first pane&apos;s. Underlined: numbered by the wave from the end. “12 of 40”: 12 so far, 40 at the end of the run.</source>
        <translation>Esquinas rayadas: el número difiere del del primer panel. Subrayado: numerado por la onda desde el fin. «12 de 40»: 12 hasta ahora, 40 al final de la ejecución.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · Ctrl+C: copy · F6: close</source>
        <translation>Espacio: Próximo paso · Intro: Lanzar onda · Inicio: volver a la inicialización · Fin: ir al final · + − o rueda: zoom · arrastrar: desplazar · F: ajustar · F11: pantalla completa · Ctrl+C: copiar · F6: cerrar</translation>
    </message>
</context>
<context>
    <name>ExportAnimationDialog</name>
    <message>
        <location filename="../cli/exportdialog.cpp" line="+331"/>
        <source>Animated GIF</source>
        <translation>GIF animado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP4 video</source>
        <translation>Vídeo MP4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF, a page per frame</source>
        <translation>PDF, una página por fotograma</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+165"/>
        <source>Export Animation</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>One per step</source>
        <translation>Uno por paso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One per wave number</source>
        <translation>Uno por cada número que da la onda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>First frame</source>
        <translation>Primer fotograma</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Look:</source>
        <translation>&amp;Aspecto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;rames:</source>
        <translation>Fotog&amp;ramas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delay:</source>
        <translation>&amp;Espera:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;cale:</source>
        <translation>E&amp;scala:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="+29"/>
        <source>Writing the animation…</source>
        <translation>Escribiendo la animación…</translation>
    </message>
</context>
<context>
    <name>ExportPictureDialog</name>
    <message>
        <location filename="../cli/exportdialog.cpp" line="-485"/>
        <source>PNG picture</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing</source>
        <translation>Dibujo SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+467"/>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+265"/>
        <source>As in the window</source>
        <translation>Como en la ventana</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+265"/>
        <source>Classroom, readable</source>
        <translation>Aula, legible</translation>
    </message>
    <message>
        <location line="-262"/>
        <source>As shown &amp;now</source>
        <translation>Tal como se ve a&amp;hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After s&amp;tep</source>
        <translation>Tras el &amp;paso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;whole run with its path</source>
        <translation>La ejecución &amp;entera con su camino</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Look:</source>
        <translation>&amp;Aspecto:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shows:</source>
        <translation>Muestra:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;cale:</source>
        <translation>E&amp;scala:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="-17"/>
        <source>The picture as it will be written, made smaller to fit.</source>
        <translation>La imagen tal como se escribirá, reducida para que quepa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be written to %1. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason, a sentence of its own.</extracomment>
        <translation>No se pudo escribir la imagen en %1. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>of %1</source>
        <extracomment>%1 is the number of the run&apos;s last step.</extracomment>
        <translation>de %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 × %2 pixels</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>%1 × %2 píxeles</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-447"/>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large to be a field file</source>
        <translation>Archivo demasiado grande para ser un archivo de campo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I/O error %1</source>
        <extracomment>A file error without words of its own; %1 is its number.</extracomment>
        <translation>Error de E/S %1</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <location filename="../cli/headless.cpp" line="-17"/>
        <source>Ripplewalk field</source>
        <extracomment>The title of an exported SVG drawing.</extracomment>
        <translation>Campo de Ripplewalk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the picture could not be made.</source>
        <translation>no se pudo crear la imagen.</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written, such as &quot;Disk full.&quot;</extracomment>
        <translation>no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the animation could not be made.</source>
        <translation>no se pudo crear la animación.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frame %1 of %2</source>
        <extracomment>%1 frames of %2 have been drawn and written.</extracomment>
        <translation>fotograma %1 de %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(%1, %2) holds %3 from the file, not a number the wave gave; the path cannot be traced through it.</source>
        <extracomment>%1 and %2 are the cell&apos;s column and row, %3 the number the field file put there.</extracomment>
        <translation>(%1, %2) tiene %3 del archivo, no un número que diera la onda; el camino no puede trazarse a través de ella.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>path:</source>
        <extracomment>Before the cells of the path, from the start to the end, each as &quot;(x, y)&quot;.</extracomment>
        <translation>camino:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>length: %1</source>
        <extracomment>After the path: %1 is its number of steps.</extracomment>
        <translation>longitud: %1</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is why, such as &quot;Disk full.&quot;</extracomment>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>LessonMenu</name>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="+58"/>
        <source>&amp;Maze</source>
        <translation>&amp;Laberinto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Spiral</source>
        <translation>&amp;Espiral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rooms and doors</source>
        <translation>&amp;Salas y puertas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Two equal paths</source>
        <translation>&amp;Dos caminos iguales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Diagonal between walls</source>
        <translation>Diagonal entre &amp;paredes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Unreachable end</source>
        <translation>&amp;Fin inalcanzable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Largest open field</source>
        <translation>&amp;Campo abierto más grande</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>&amp;Lesson</source>
        <translation>&amp;Lección</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tree</source>
        <translation>Á&amp;rbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Steps</source>
        <translation>Pa&amp;sos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Classroom</source>
        <translation>&amp;Aula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co&amp;mpare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Examples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export P&amp;icture…</source>
        <translation>Exportar &amp;imagen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export &amp;Animation…</source>
        <translation>Exportar a&amp;nimación…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Worksheet…</source>
        <translation>&amp;Hoja de ejercicios…</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="-27"/>
        <source>No example fields were found in %1.</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>No se encontraron campos de ejemplo en %1.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="-245"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pathfinding Controls</source>
        <translation>Buscar camino</translation>
    </message>
    <message>
        <location filename="../ui/session/runcontrol.cpp" line="+7"/>
        <location filename="../ui/shell/mainlayout.cpp" line="+3"/>
        <source>Process Wave</source>
        <translation>Lanzar onda</translation>
    </message>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="+1"/>
        <source>Interval:</source>
        <translation>Espera:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Step</source>
        <translation>Próximo paso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hilight Path</source>
        <translation>Ver camino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Contorls:</source>
        <translation>Edición:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toggle Edit Mode</source>
        <translation>Modo edición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Walls</source>
        <translation>Editar paredes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Field</source>
        <translation>Vaciar campo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Start</source>
        <translation>Fijar inicio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set End</source>
        <translation>Fijar fin</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <location filename="../ui/session/runcontrol.cpp" line="+1"/>
        <source>Pause Wave</source>
        <translation>Pausar onda</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+40"/>
        <source>Ripplewalk algorithm</source>
        <translation>Algoritmo Ripplewalk</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+206"/>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice field</source>
        <translation>Campo de práctica</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ask &amp;why now and then</source>
        <translation>Preguntar el &amp;porqué de vez en cuando</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Why?</source>
        <translation>¿Por qué?</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Check my program&apos;s t&amp;race…</source>
        <translation>Comprobar la t&amp;raza de mi programa…</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+200"/>
        <source>Cells &amp;numbered next</source>
        <translation>Próximas celdas &amp;numeradas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cell &amp;taken next</source>
        <translation>Próxima celda sa&amp;cada</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="-32"/>
        <source>C&amp;lear Score</source>
        <translation>&amp;Borrar puntuación</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-220"/>
        <source>%1: %2 answered, %3 without a mistake; %4 right, %5 missed, %6 wrong.</source>
        <extracomment>A line of the practice score: %1 is &quot;This run&quot; or &quot;All runs&quot;, then counts of answers.</extracomment>
        <translation>%1: %2 respondidas, %3 sin errores; %4 acertadas, %5 omitidas, %6 erróneas.</translation>
    </message>
    <message>
        <location line="+229"/>
        <source>Practice works in view mode: press Toggle Edit Mode to go on.</source>
        <translation>La práctica funciona en modo de visualización: pulsa Modo edición para continuar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wave is running, so marks would be overtaken: pause it, or let it finish, to make guesses.</source>
        <translation>La onda está en marcha y adelantaría a tus marcas: páusala, o deja que termine, para responder.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mark the cells of the shortest path between the start and the end, then press Hilight Path.</source>
        <translation>Marca las celdas del camino más corto entre el inicio y el fin; luego pulsa Ver camino.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark the cell that the first press of Next Step puts in the queue, then press Next Step.</source>
        <translation>Marca la celda que la primera pulsación de Próximo paso pone en la cola; luego pulsa Próximo paso.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark the one cell the next step takes from the queue, then press Next Step or Ctrl+Y.</source>
        <translation>Marca la única celda que el próximo paso saca de la cola; luego pulsa Próximo paso o Ctrl+Y.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark the cell that the first press of Next Step numbers, then press Next Step.</source>
        <translation>Marca la celda que numera la primera pulsación de Próximo paso; luego pulsa Próximo paso.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark every cell the next step numbers (none, if it numbers none), then press Next Step or Ctrl+Y.</source>
        <translation>Marca todas las celdas que numera el próximo paso (ninguna, si no numera ninguna); luego pulsa Próximo paso o Ctrl+Y.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click a cell, or press Space on it, to mark or unmark it.</source>
        <translation>Haz clic en una celda, o pulsa Espacio sobre ella, para marcarla o desmarcarla.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 of %2 cells, %3 wrong.</source>
        <extracomment>How an answer went: %1 cells guessed right of %2 asked, %3 guesses wrong.</extracomment>
        <translation>%1 de %2 celdas, %3 erróneas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seeding:</source>
        <translation>Inicialización:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first press puts the start in the queue; the next one takes it.</source>
        <translation>La primera pulsación pone el inicio en la cola; la siguiente lo saca.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first press numbers the start 1 and puts it in the queue.</source>
        <translation>La primera pulsación da al inicio el número 1 y lo pone en la cola.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step %1:</source>
        <extracomment>%1 is the wave step&apos;s number.</extracomment>
        <translation>Paso %1:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wave takes the oldest cell, the first in the queue: %1.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>La onda saca la celda más antigua, la primera de la cola: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It took %1 from the queue, which had no free neighbour left.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>Sacó de la cola %1, que ya no tenía ninguna vecina libre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It took %1 from the queue and numbered its free neighbours.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>Sacó de la cola %1 y numeró sus vecinas libres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last step:</source>
        <translation>Último paso:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The queue was empty, so the wave is done.</source>
        <translation>La cola estaba vacía, así que la onda ha terminado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path:</source>
        <translation>Camino:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From the end it goes to a neighbour holding one less; of equal ones, the first in the order left, up, down, right.</source>
        <translation>Desde el fin va a una vecina con uno menos; entre iguales, la primera en el orden izquierda, arriba, abajo, derecha.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From the end it goes to a neighbour holding one less; of equal ones, the column to the left comes first, then the upper cell.</source>
        <translation>Desde el fin va a una vecina con uno menos; entre iguales, primero la columna de la izquierda y luego la celda de arriba.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The wave never reached the end, so there is no path.</source>
        <translation>La onda nunca llegó al fin, así que no hay camino.</translation>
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
        <translation>Tus marcas no son un camino: no hay ninguna celda entre el inicio y el fin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your marks are no path: %1 holds %2, but the cells between the start and the end hold 2 to %3.</source>
        <extracomment>%1 is a marked cell, %2 its wave number, %3 the end&apos;s wave number less one.</extracomment>
        <translation>Tus marcas no son un camino: %1 tiene %2, pero las celdas entre el inicio y el fin tienen de 2 a %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your marks are no path: %1 and %2 both hold %3, and a path passes each number once.</source>
        <extracomment>%1 and %2 are two marked cells, %3 the wave number both hold.</extracomment>
        <translation>Tus marcas no son un camino: %1 y %2 tienen ambas %3, y un camino pasa una sola vez por cada número.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your marks are no path: none of them holds %1, and a path passes every number from the start&apos;s 1 to the end&apos;s %2.</source>
        <extracomment>%1 is a wave number no mark holds, %2 the end&apos;s wave number.</extracomment>
        <translation>Tus marcas no son un camino: ninguna tiene %1, y un camino pasa por todos los números, desde el 1 del inicio hasta el %2 del fin.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your marks are no path: %1, holding %2, and %3, holding %4, are not neighbours.</source>
        <extracomment>%1 is a cell and %2 its wave number, %3 the cell holding one less and %4 its number; either may be the start or the end.</extracomment>
        <translation>Tus marcas no son un camino: %1, que tiene %2, y %3, que tiene %4, no son vecinas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This run</source>
        <translation>Esta ejecución</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All runs</source>
        <translation>Todas las ejecuciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No answer graded yet.</source>
        <translation>Aún no hay respuestas corregidas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Practice: %1</source>
        <extracomment>What a screen reader hears of the field after the cell; %1 is the last report.</extracomment>
        <translation>Práctica: %1</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+24"/>
        <source>%1: the main window&apos;s rule.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 8: the eight neighbours, the column to the left first&quot;.</extracomment>
        <translation>%1. Es la regla de la ventana principal.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. The field beside shows its run, step for step with the main window&apos;s; mark your guesses there.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 4: the four side neighbours: left, up, down, right&quot;.</extracomment>
        <translation>%1. El campo de al lado muestra su ejecución, paso a paso con la de la ventana principal; marca ahí tus respuestas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yours is another shortest path; the field beside draws the one that the %1 rule&apos;s neighbour order picks first.</source>
        <extracomment>%1 is a rule&apos;s short name, e.g. &quot;4&quot;.</extracomment>
        <translation>El tuyo es otro camino más corto; el campo de al lado dibuja el que elige primero el orden de vecinas de la regla %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You marked the four side neighbours only: the wave numbers the diagonal ones too.</source>
        <translation>Has marcado solo las cuatro vecinas de los lados: la onda numera también las diagonales.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You marked the four side neighbours only: the wave numbers the diagonal ones too, %1.</source>
        <extracomment>%1 lists the diagonal neighbours left out, e.g. &quot;(1, 1) and (3, 3)&quot;.</extracomment>
        <translation>Has marcado solo las cuatro vecinas de los lados: la onda numera también las diagonales, %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You marked the neighbours of %1, the newest cell in the queue: the wave takes the oldest, %2, and numbers its neighbours.</source>
        <extracomment>%1 is the newest waiting cell, %2 the oldest, which the wave takes.</extracomment>
        <translation>Has marcado las vecinas de %1, la celda más reciente de la cola: la onda saca la más antigua, %2, y numera sus vecinas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You marked the neighbours of %1, the second cell in the queue: the wave takes the first, %2, and numbers its neighbours.</source>
        <extracomment>%1 is the second waiting cell, %2 the first, which the wave takes.</extracomment>
        <translation>Has marcado las vecinas de %1, la segunda celda de la cola: la onda saca la primera, %2, y numera sus vecinas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 already holds %2: the wave skips it.</source>
        <extracomment>%1 is a marked cell, %2 the number it holds already.</extracomment>
        <translation>%1 ya tiene %2: la onda la salta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already hold numbers: the wave skips them.</source>
        <extracomment>%1 lists marked cells that hold numbers already, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>%1 ya tienen número: la onda las salta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a wall: the wave never numbers it.</source>
        <extracomment>%1 is a marked wall.</extracomment>
        <translation>%1 es una pared: la onda nunca la numera.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 are walls: the wave never numbers them.</source>
        <extracomment>%1 lists marked walls, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>%1 son paredes: la onda nunca las numera.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You marked %1, the cell the step takes from the queue: it holds %2 already, and the wave numbers its free neighbours, not the cell itself.</source>
        <extracomment>%1 is the cell the step takes from the queue, %2 the number it holds.</extracomment>
        <translation>Has marcado %1, la celda que el paso saca de la cola: ya tiene %2, y la onda numera sus vecinas libres, no la propia celda.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You marked %1, the newest cell in the queue: the wave takes the oldest, %2.</source>
        <extracomment>%1 is the marked cell, the newest in the queue; %2 the oldest, which the wave takes.</extracomment>
        <translation>Has marcado %1, la celda más reciente de la cola: la onda saca la más antigua, %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You marked %1, the waiting cell with the smallest coordinates: the wave takes the oldest in the queue, %2.</source>
        <extracomment>%1 is the marked cell, the waiting one with the smallest column and row; %2 the oldest in the queue, which the wave takes.</extracomment>
        <translation>Has marcado %1, la celda en espera con las coordenadas más pequeñas: la onda saca la más antigua de la cola, %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2 are not neighbours: each step of a path goes to a neighbour.</source>
        <extracomment>%1 and %2 are two cells of the marked path, holding numbers one apart.</extracomment>
        <translation>%1 y %2 no son vecinas: cada paso de un camino va a una vecina.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From %1, holding %2, your path goes to %3, holding %4: each step goes to a neighbour holding one less.</source>
        <extracomment>%1 is a cell of the path and %2 its number, %3 the cell the marks go to next and %4 its number.</extracomment>
        <translation>Desde %1, que tiene %2, tu camino va a %3, que tiene %4: cada paso va a una vecina con uno menos.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You followed rising numbers from the start: %1 lies on no shortest path. Trace from the end, each step to a neighbour holding one less.</source>
        <extracomment>%1 is a marked cell that lies on no shortest path.</extracomment>
        <translation>Has seguido números crecientes desde el inicio: %1 no está en ningún camino más corto. Traza el camino desde el fin, pasando cada vez a una vecina con uno menos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You followed rising numbers from the start: %1 lie on no shortest path. Trace from the end, each step to a neighbour holding one less.</source>
        <extracomment>%1 lists marked cells that lie on no shortest path, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>Has seguido números crecientes desde el inicio: %1 no están en ningún camino más corto. Traza el camino desde el fin, pasando cada vez a una vecina con uno menos.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>once</source>
        <translation>una vez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>twice</source>
        <translation>dos veces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 times</source>
        <translation>%1 veces</translation>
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
        <translation>Errores señalados: %1.</translation>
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
        <translation>¿Por qué recibe %1 el número %2?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its neighbour %1, which the wave took, holds %2</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the cell the step took, %2 its number.</extracomment>
        <translation>su vecina %1, que sacó la onda, tiene %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is %1 cells from the start in a straight line</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the number asked about.</extracomment>
        <translation>está a %1 celdas del inicio en línea recta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it was number %1 of the cells queued</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the cell&apos;s place in the order of queuing.</extracomment>
        <translation>fue la número %1 de las celdas puestas en la cola</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right. %1</source>
        <extracomment>%1 is the Steps window&apos;s words for the step.</extracomment>
        <translation>Correcto. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not that one. %1</source>
        <extracomment>%1 is the Steps window&apos;s words for the step.</extracomment>
        <translation>Esa no. %1</translation>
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
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <location filename="../ui/texts/steptext.cpp" line="+28"/>
        <source>%1 is a wall</source>
        <extracomment>%1 is a cell, e.g. &quot;(3, 1)&quot;.</extracomment>
        <translation>%1 es una pared</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, which the wave never enters</source>
        <extracomment>A value other than -1 below 0, which a field file gave. %1 is a cell, %2 the value.</extracomment>
        <translation>%1 tiene %2, así que la onda nunca entra en ella</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds %2 from the other wave: the waves meet here</source>
        <extracomment>Waves from the start and from the end: %1 is a cell the other wave numbered, %2 its number, counted from that wave&apos;s own end.</extracomment>
        <translation>%1 tiene %2 de la otra onda: aquí se encuentran las ondas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 already holds %2</source>
        <extracomment>%1 is a cell, %2 the number it held before the step.</extracomment>
        <translation>%1 ya tiene %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them in the order left, up, down, right.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its side neighbours holding one less, %4 that number, %5 the first of them in the 4 rule&apos;s order.</extracomment>
        <translation>Desde %1, que tiene %2, las vecinas %3 tienen %4; el camino va a %5, la primera de ellas en el orden izquierda, arriba, abajo, derecha.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them clockwise from the cell above.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that number, %5 the first of them clockwise from the cell above.</extracomment>
        <translation>Desde %1, que tiene %2, las vecinas %3 tienen %4; el camino va a %5, la primera de ellas en el sentido de las agujas del reloj desde la celda de arriba.</translation>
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
        <translation>%1 y %2</translation>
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
        <translation>Inicialización: el inicio %1 y el fin %2 reciben el 1 y se ponen en la cola, donde esperan, primero el inicio.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Seeding: the start %1 is the end too; it gets 1 and is put in the queue, and the two waves have met at once.</source>
        <extracomment>Waves from the start and from the end, when they are one cell: %1 is it.</extracomment>
        <translation>Inicialización: el inicio %1 es también el fin; recibe el 1 y se pone en la cola, y las dos ondas se han encontrado de inmediato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seeding: the start %1 gets 1 and is put in the queue, where it waits alone.</source>
        <extracomment>%1 is the start cell.</extracomment>
        <translation>Inicialización: el inicio %1 recibe el 1 y se pone en la cola, donde espera solo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step %1: the waves have met and every cell of the level they met in has been taken: the run is done, with cells still waiting.</source>
        <extracomment>Waves from the start and from the end have met. %1 is the step&apos;s number.</extracomment>
        <translation>Paso %1: las ondas se han encontrado y ya se han sacado todas las celdas del nivel en que se encontraron: la ejecución ha terminado, aunque aún quedan celdas esperando.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1 found the queue empty: the wave is done.</source>
        <extracomment>%1 is the step&apos;s number.</extracomment>
        <translation>El paso %1 encontró la cola vacía: la onda ha terminado.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>It numbered no cell</source>
        <translation>No numeró ninguna celda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It numbered %1 with %2 and queued it</source>
        <extracomment>%1 is one cell or a list of cells, %2 the number they all got.</extracomment>
        <translation>Dio el número %2 a %1 y la puso en la cola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It numbered %1 with %2 and queued them</source>
        <translation>Dio el número %2 a %1 y las puso en la cola</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 lies outside the field</source>
        <extracomment>%1 is one cell or a list of cells beyond the field&apos;s edge.</extracomment>
        <translation>%1 queda fuera del campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lie outside the field</source>
        <translation>%1 quedan fuera del campo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step %1 took the newest cell %2, which holds %3, from the queue.</source>
        <extracomment>The first sentence of a step of the stack rule, which takes the cell queued last. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>El paso %1 sacó de la cola la celda más reciente, %2, que tiene %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 took %2, which holds %3 counted from the end, from the queue.</source>
        <extracomment>Waves from the start and from the end: a cell of the end&apos;s wave. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>El paso %1 sacó de la cola %2, que tiene %3 contando desde el fin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step %1 took %2, which holds %3 counted from the start, from the queue.</source>
        <translation>El paso %1 sacó de la cola %2, que tiene %3 contando desde el inicio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 took %2, which holds %3, from the queue.</source>
        <extracomment>The first sentence of a step. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>El paso %1 sacó de la cola %2, que tiene %3.</translation>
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
        <translation>Las ondas se han encontrado: la ejecución saca las demás celdas en espera que tienen %1 y luego se detiene en el encuentro más corto.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>From %1, which holds %2, no neighbour holds %3: the path cannot go on.</source>
        <extracomment>%1 is a cell, %2 its number, %3 one less.</extracomment>
        <translation>Desde %1, que tiene %2, ninguna vecina tiene %3: el camino no puede seguir.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From %1, which holds %2, the path goes to %3, the only neighbour holding %4.</source>
        <extracomment>%1 is a cell, %2 its number, %3 the neighbour the path goes to, %4 its number.</extracomment>
        <translation>Desde %1, que tiene %2, el camino va a %3, la única vecina con %4.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>The stack&apos;s numbers are not distances, so this path need not be a shortest one.</source>
        <translation>Los números de la pila no son distancias, así que este camino no tiene por qué ser uno de los más cortos.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Rule %1: the eight neighbours, the column to the left first</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8&quot;, which is not translated.</extracomment>
        <translation>Regla %1: las ocho vecinas, primero la columna de la izquierda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the four side neighbours: left, up, down, right</source>
        <extracomment>A rule in one line; %1 is its name, &quot;4&quot;, which is not translated.</extracomment>
        <translation>Regla %1: las cuatro vecinas de los lados: izquierda, arriba, abajo, derecha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: eight neighbours, but no diagonal step between two walls</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8-no-squeeze&quot;, which is not translated.</extracomment>
        <translation>Regla %1: ocho vecinas, pero sin paso diagonal entre dos paredes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the eight neighbours, clockwise from the cell above</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8-clockwise&quot;, which is not translated.</extracomment>
        <translation>Regla %1: las ocho vecinas, en sentido horario desde la celda de arriba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: waves from the start and from the end until they meet</source>
        <extracomment>A rule in one line; %1 is its name, &quot;bidirectional&quot;, which is not translated.</extracomment>
        <translation>Regla %1: ondas desde el inicio y desde el fin hasta que se encuentran</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the queue used as a stack; its numbers are not distances</source>
        <extracomment>A rule in one line; %1 is its name, &quot;stack&quot;, which is not translated.</extracomment>
        <translation>Regla %1: la cola usada como pila; sus números no son distancias</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them in the fixed order: the column to the left first, then the upper cell.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that number, %5 the first of them in the fixed order.</extracomment>
        <translation>Desde %1, que tiene %2, las vecinas %3 tienen %4; el camino va a %5, la primera de ellas en el orden fijo: primero la columna de la izquierda y luego la celda de arriba.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>%1 is free, but the diagonal step to it passes between two walls, which this rule forbids</source>
        <extracomment>A diagonal neighbour the 8-no-squeeze rule does not let the wave enter. %1 is a cell.</extracomment>
        <translation>%1 está libre, pero el paso diagonal hasta ella pasa entre dos paredes, y esta regla lo prohíbe</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>%1 holds 1: the path has reached the end.</source>
        <extracomment>Follows the last step of the end&apos;s side of a path from both ends. %1 is the end cell.</extracomment>
        <translation>%1 tiene 1: el camino ha llegado al fin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds 1: the path has reached the start.</source>
        <translation>%1 tiene 1: el camino ha llegado al inicio.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path: the waves from the start and from the end never met, so there is no path.</source>
        <translation>El camino: las ondas desde el inicio y desde el fin nunca se encontraron, así que no hay camino.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>The path: the end %1 is the start, and the path is that one cell.</source>
        <extracomment>The path of a start that is the end too. %1 is that cell.</extracomment>
        <translation>El camino: el fin %1 es también el inicio, y el camino es esa única celda.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>The waves met between the start %1 and the end %2, which are neighbours: the path is these two cells.</source>
        <extracomment>Waves from the start and from the end, when the start and the end are neighbours. %1 is the start, %2 the end.</extracomment>
        <translation>Las ondas se encontraron entre el inicio %1 y el fin %2, que son vecinos: el camino son estas dos celdas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The waves met between %1 and %2: the path goes from %1 back to the start and from %2 back to the end, each time to a neighbour of the same wave holding one less.</source>
        <extracomment>Waves from the start and from the end. %1 is the cell of the start&apos;s wave where they met, %2 its neighbour of the end&apos;s wave.</extracomment>
        <translation>Las ondas se encontraron entre %1 y %2: el camino va de %1 de vuelta al inicio y de %2 de vuelta al fin, pasando cada vez a una vecina de la misma onda con uno menos.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The path: the end %1 holds no wave number, so there is no path.</source>
        <extracomment>%1 is the end cell.</extracomment>
        <translation>El camino: el fin %1 no tiene número de onda, así que no hay camino.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The path is traced from the end back to the start, each time to a neighbour holding one less.</source>
        <translation>El camino se traza desde el fin de vuelta al inicio, pasando cada vez a una vecina con uno menos.</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-347"/>
        <source>number the start 1 and put it in the queue</source>
        <translation>dar 1 al inicio y ponerlo en la cola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the queue is not empty:</source>
        <translation>mientras la cola no esté vacía:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take the oldest cell from the queue</source>
        <translation>  sacar de la cola la celda más antigua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  for each of its 8 neighbours, in order:</source>
        <translation>  recorrer sus 8 vecinas, en orden:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it lies outside the field: skip it</source>
        <translation>    si queda fuera del campo: saltarla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it is a wall: skip it</source>
        <translation>    si es una pared: saltarla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it holds a number: skip it</source>
        <translation>    si ya tiene número: saltarla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    number it one more than the cell</source>
        <translation>    numerarla con uno más que la celda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    put it at the end of the queue</source>
        <translation>    ponerla al final de la cola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the queue is empty: the wave is done</source>
        <translation>la cola está vacía: la onda ha terminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trace: begin at the end cell</source>
        <translation>trazar: empezar en la celda final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the cell holds more than 1:</source>
        <translation>mientras la celda tenga más de 1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  go to the first neighbour holding one less</source>
        <translation>  ir a la primera vecina con uno menos</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1. Practice asks about this run.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 4: the four side neighbours: left, up, down, right&quot;.</extracomment>
        <translation>%1. Las preguntas de Práctica son sobre esta ejecución.</translation>
    </message>
    <message>
        <location filename="../ui/companions/stepswindow.cpp" line="+122"/>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pseudo-code</source>
        <translation>Pseudocódigo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cell taken:</source>
        <translation>Celda sacada:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its number:</source>
        <translation>Su número:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue length:</source>
        <translation>Longitud de la cola:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oldest entry:</source>
        <translation>Primera en la cola:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Timeline:</source>
        <translation>&amp;Línea de tiempo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+20"/>
        <source>Every step of the run, from the seeding to the end; moving it steps the run back or forward.</source>
        <translation>Todos los pasos de la ejecución, desde la inicialización hasta el final; al moverla, la ejecución retrocede o avanza.</translation>
    </message>
    <message>
        <location filename="../ui/companions/stepswindow.cpp" line="+13"/>
        <source>Pseudo-&amp;code and words</source>
        <translation>Pseudo&amp;código y texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Words only</source>
        <translation>Solo &amp;texto</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-15"/>
        <source>The steps are told in view mode: press Toggle Edit Mode to go on.</source>
        <translation>Los pasos se explican en modo de visualización: pulsa Modo edición para continuar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No wave yet: Next Step or Process Wave seeds it, and each step is told here.</source>
        <translation>Aún no hay onda: Próximo paso o Lanzar onda la inicializan, y aquí se explica cada paso.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Step %1 of %2; 0 is the seeding.</source>
        <extracomment>%1 is the step the run stands at, %2 the last step of the whole run.</extracomment>
        <translation>Paso %1 de %2; el 0 es la inicialización.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause the wave to move along the timeline.</source>
        <translation>Pausa la onda para moverte por la línea de tiempo.</translation>
    </message>
    <message>
        <location filename="../ui/texts/steptext.cpp" line="+82"/>
        <source>  for each of its 4 neighbours, in order:</source>
        <translation>  recorrer sus 4 vecinas, en orden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  for each neighbour not between two walls:</source>
        <extracomment>The squeeze: a diagonal step between two walls that touch at a corner.</extracomment>
        <translation>  recorrer las vecinas que no estén entre dos paredes:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  for each of its 8 neighbours, clockwise:</source>
        <translation>  recorrer sus 8 vecinas, en sentido horario:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>  take the newest cell from the queue</source>
        <translation>  sacar de la cola la celda más reciente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>number the start and the end 1, queue both</source>
        <translation>dar 1 al inicio y al fin y ponerlos en la cola</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the waves met, or the queue is empty: done</source>
        <translation>las ondas se encontraron o la cola está vacía: terminar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>trace: begin where the two waves met</source>
        <translation>trazar: empezar donde se encontraron las dos ondas</translation>
    </message>
</context>
<context>
    <name>TPractice</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+5"/>
        <source>Yours is another shortest path; Hilight Path draws the one that its fixed neighbour order picks first.</source>
        <translation>El tuyo es otro camino más corto; Ver camino dibuja el que elige primero su orden fijo de vecinas.</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+674"/>
        <source>Check my program&apos;s trace</source>
        <translation>Comprobar la traza de mi programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traces (*.json);;All files (*)</source>
        <translation>Trazas (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Next &amp;Exercise</source>
        <translation>Siguiente &amp;ejercicio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New &amp;Exercise</source>
        <translation>Nuevo &amp;ejercicio</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+6"/>
        <source>A seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Una semilla es un número entero de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, seed %2: done. Next Exercise gives seed %3.</source>
        <extracomment>%1 is a difficulty, %2 and %3 seeds, e.g. &quot;Medium, seed 12345: done. Next Exercise gives seed 12346.&quot;</extracomment>
        <translation>%1, semilla %2: resuelto. Siguiente ejercicio da la semilla %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>On the field: %1, seed %2.</source>
        <extracomment>%1 is a difficulty, %2 the seed that gives this exercise again.</extracomment>
        <translation>En el campo: %1, semilla %2.</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="-746"/>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Dificultad:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from the clock</source>
        <translation>del reloj</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+6"/>
        <source>The same seed and difficulty always give the same exercise.</source>
        <translation>La misma semilla y la misma dificultad dan siempre el mismo ejercicio.</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+4"/>
        <source>&amp;Seed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Exercise</source>
        <translation>Nuevo &amp;ejercicio</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <location filename="../ui/shell/worksheetdialog.cpp" line="+84"/>
        <source>Worksheet</source>
        <translation>Hoja de ejercicios</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>From the clock</source>
        <translation>Del reloj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>C&amp;ount:</source>
        <translation>Ca&amp;ntidad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Dificultad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rule:</source>
        <translation>&amp;Regla:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Seed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First task page</source>
        <translation>Primera página de tareas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its answer page</source>
        <translation>Su página de soluciones</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Write…</source>
        <translation>&amp;Escribir…</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-471"/>
        <source>In edit mode, drag with Edit Walls to paint walls (or, from a wall, to erase them);</source>
        <translation>En modo de edición, arrastra con Editar paredes para pintar paredes (o, desde una pared, para borrarlas);</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with Set Start or Set End, release over a cell to place the point there.</source>
        <translation>con Fijar inicio o Fijar fin, suelta sobre una celda para poner allí el punto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Z undoes an edit; Ctrl+Shift+Z or Ctrl+Y redoes it.</source>
        <translation>Ctrl+Z deshace un cambio; Ctrl+Mayús+Z o Ctrl+Y lo rehace.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+C copies the field as a picture and as text; Ctrl+V pastes a field in edit mode.</source>
        <translation>Ctrl+C copia el campo como imagen y como texto; Ctrl+V pega un campo en modo de edición.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In view mode, Ctrl+Z takes back a wave step and Ctrl+Y steps again; a cell&apos;s tooltip</source>
        <translation>En modo de visualización, Ctrl+Z deshace un paso de la onda y Ctrl+Y lo vuelve a dar;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>says why it has its number; F3 shows the wave&apos;s tree; hover the queue to find a cell.</source>
        <translation>la ayuda emergente de una celda dice por qué tiene su número; F3 muestra el árbol de la onda; pasa el ratón por la cola para localizar una celda.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F2 opens Practice: mark what the next step will number, and Next Step grades it.</source>
        <translation>F2 abre Práctica: marca lo que numerará el próximo paso, y Próximo paso lo corrige.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit mode</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: Wall</source>
        <translation>Modo de edición: Pared</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: Start point</source>
        <translation>Modo de edición: Punto inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: End point</source>
        <translation>Modo de edición: Punto final</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>View mode</source>
        <translation>Modo de visualización</translation>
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
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>not set</source>
        <extracomment>Where the start or the end is when it lies outside the field.</extracomment>
        <translation>sin fijar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A field of %1 by %2 cells. Start %3, end %4.</source>
        <extracomment>%1 and %2 are the field&apos;s width and height, %3 and %4 the start&apos;s and end&apos;s cells.</extracomment>
        <translation>Un campo de %1 por %2 celdas. Inicio %3, fin %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cursor on %1.</source>
        <extracomment>%1 is what the keyboard&apos;s cell is and why.</extracomment>
        <translation>Cursor en %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+39"/>
        <source>a wall</source>
        <translation>una pared</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+39"/>
        <source>wave number %1</source>
        <translation>número de onda %1</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>value %1</source>
        <extracomment>A value a field file gave, which is neither a wall nor a wave number.</extracomment>
        <translation>valor %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, the start</source>
        <extracomment>Added to what a cell holds.</extracomment>
        <translation>, el inicio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, the end</source>
        <extracomment>Added to what a cell holds.</extracomment>
        <translation>, el fin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor on %1: %2.</source>
        <extracomment>%1 is the keyboard&apos;s cell, %2 what it holds.</extracomment>
        <translation>Cursor en %1: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the start</source>
        <translation>el inicio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end</source>
        <translation>el fin</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>from %1</source>
        <extracomment>%1 is the cell whose step numbered this one.</extracomment>
        <translation>desde %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not reached yet</source>
        <translation>aún no alcanzada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not reachable</source>
        <translation>inalcanzable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>value %1, never entered by the wave</source>
        <extracomment>A value a field file gave, which is neither a wall nor a wave number.</extracomment>
        <translation>valor %1, la onda nunca entra en ella</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>on the path</source>
        <translation>en el camino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>your guess</source>
        <translation>tu respuesta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>right</source>
        <translation>acertada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>missed</source>
        <translation>omitida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wrong</source>
        <translation>errónea</translation>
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
        <translation>Cola</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cells waiting in the wave&apos;s queue, oldest first: in each column the position, the x and the y of one cell.</source>
        <translation>Las celdas que esperan en la cola de la onda, la más antigua primero: en cada columna, la posición, la x y la y de una celda.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No valid path exists!</source>
        <translation>¡No existe ningún camino válido!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start and/or End points not set</source>
        <translation>Punto inicial y/o final sin fijar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected error.</source>
        <translation>Error inesperado.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../ui/texts/worksheettexts.cpp" line="+17"/>
        <source>Difficulty: %1 · Seed: %2</source>
        <extracomment>Under an exercise&apos;s heading: %1 is the difficulty (&quot;Easy&quot;, &quot;Medium&quot;, &quot;Hard&quot;), %2 the seed that gives the field again, in the Practice window or with --generate.</extracomment>
        <translation>Dificultad: %1 · Semilla: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Difficulty: %1 · Seed: %2 · Rule: %3</source>
        <extracomment>Under an exercise&apos;s heading of a worksheet made by another rule than 8: %1 is the difficulty, %2 the seed, %3 the rule&apos;s name (&quot;4&quot;, &quot;stack&quot;, ...), which is not translated.</extracomment>
        <translation>Dificultad: %1 · Semilla: %2 · Regla: %3</translation>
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
        <translation>%1 marca el inicio %2; %3, el fin %4. Las celdas grises son paredes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Run the waves from the start and from the end: write in every cell they reach its number, counted from 1 at the start or at the end.</source>
        <translation>1. Lanza las ondas desde el inicio y desde el fin: escribe en cada celda a la que llegan su número, contando desde 1 en el inicio o en el fin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Run the wave from the start: write its wave number in every cell the wave reaches. The start holds 1.</source>
        <translation>1. Lanza la onda desde el inicio: escribe su número de onda en cada celda a la que llega la onda. El inicio tiene el 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. List the first ten cells in the order they leave the queue, each as (column, row).</source>
        <translation>2. Escribe las diez primeras celdas en el orden en que salen de la cola, cada una como (columna, fila).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Draw a path from the end back to the start, each step to a neighbour holding one less.</source>
        <translation>3. Dibuja un camino desde el fin de vuelta hasta el inicio, pasando cada vez a una vecina con uno menos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. Draw a shortest path from the end back to the start.</source>
        <translation>3. Dibuja un camino más corto desde el fin, de vuelta hasta el inicio.</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Exercise %1</source>
        <extracomment>The heading of an exercise&apos;s task page; %1 is its number.</extracomment>
        <translation>Ejercicio %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <extracomment>Where a learner writes their name, at the top of a task page.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S</source>
        <extracomment>The letter that marks the start cell on a task page&apos;s field.</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E</source>
        <extracomment>The letter that marks the end cell on a task page&apos;s field.</extracomment>
        <translation>F</translation>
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
        <translation>Soluciones del ejercicio %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The first ten cells taken from the queue:</source>
        <translation>Las diez primeras celdas sacadas de la cola:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The path the program traces, from the start to the end:</source>
        <translation>El camino que traza el programa, del inicio al fin:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length: %1</source>
        <extracomment>The path&apos;s length: %1 is its number of steps, the cells on it less one.</extracomment>
        <translation>Longitud: %1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Wave algorithm worksheet</source>
        <translation>Hoja de ejercicios del algoritmo de onda</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Walls: solid black. The start: dark blue, dark grey in print, holding 1. The end: yellow, the palest fill. Cells the wave numbered: light blue, mid grey in print. The path: cells framed in white and black, joined by a line with black edges and a white halo.</source>
        <extracomment>Under an answer page&apos;s field, what its fills and the line mean.</extracomment>
        <translation>Paredes: negro sólido. El inicio: azul oscuro, gris oscuro al imprimir, con el 1. El fin: amarillo, el relleno más claro. Celdas que numeró la onda: azul claro, gris medio al imprimir. El camino: celdas enmarcadas en blanco y negro, unidas por una línea de bordes negros y con un halo blanco.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the worksheet could not be made.</source>
        <translation>no se pudo crear la hoja de ejercicios.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <location filename="../ui/texts/worksheetdialogtexts.cpp" line="+8"/>
        <source>Written to %1 with seed %2.</source>
        <extracomment>Once the Worksheet dialog has written the file: %1 is the file&apos;s name, %2 the seed, which gives the same worksheet again.</extracomment>
        <translation>Escrito en %1 con la semilla %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason, e.g. &quot;Disk full.&quot;</extracomment>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelled: no file was written.</source>
        <translation>Cancelado: no se escribió ningún archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>La semilla es un número entero de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Making the worksheet…</source>
        <translation>Creando la hoja de ejercicios…</translation>
    </message>
</context>
</TS>
