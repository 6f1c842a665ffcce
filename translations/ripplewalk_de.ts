<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <location filename="../ui/shell/about.cpp" line="+14"/>
        <source>About</source>
        <translation>Über Ripplewalk</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+493"/>
        <source>Ripplewalk algorithm implementation</source>
        <translation>Umsetzung des Ripplewalk-Algorithmus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written by the Ripplewalk developers</source>
        <translation>Von den Ripplewalk-Entwicklern</translation>
    </message>
    <message>
        <location filename="../ui/shell/about.cpp" line="+15"/>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CheckTrace</name>
    <message>
        <location filename="../ui/texts/checktracetexts.cpp" line="+15"/>
        <source>nothing</source>
        <extracomment>What a step queued when it queued no cell.</extracomment>
        <translation>nichts</translation>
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
        <translation>Schritt %1: %2 entnommen, die neueste Zelle der Warteschlange; die Welle nimmt die älteste, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: took %2, the second cell in the queue; the wave takes the first, %3</source>
        <translation>Schritt %1: %2 entnommen, die zweite Zelle der Warteschlange; die Welle nimmt die erste, %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2, the second newest cell in the queue; the wave takes the newest, %3</source>
        <translation>Schritt %1: %2 entnommen, die zweitneueste Zelle der Warteschlange; die Welle nimmt die neueste, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: took %2, the waiting cell lowest by its column, then its row; the wave takes the oldest, %3</source>
        <translation>Schritt %1: %2 entnommen, die nach Spalte, dann Zeile kleinste wartende Zelle; die Welle nimmt die älteste, %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2, the waiting cell lowest by its column, then its row; the wave takes the newest, %3</source>
        <translation>Schritt %1: %2 entnommen, die nach Spalte, dann Zeile kleinste wartende Zelle; die Welle nimmt die neueste, %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>step %1: took %2; the wave takes %3, the oldest cell in the queue</source>
        <translation>Schritt %1: %2 entnommen; die Welle nimmt %3, die älteste Zelle der Warteschlange</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2; the wave takes %3, the newest cell in the queue</source>
        <translation>Schritt %1: %2 entnommen; die Welle nimmt %3, die neueste Zelle der Warteschlange</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the trace gives the path %1; the wave finds none</source>
        <extracomment>%1 lists the cells of the path the trace gave, from the start to the end.</extracomment>
        <translation>Das Protokoll gibt den Weg %1 an; die Welle findet keinen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the trace finds no path; the wave traces %1</source>
        <extracomment>%1 lists the cells of the wave&apos;s path, from the start to the end.</extracomment>
        <translation>Das Protokoll findet keinen Weg; die Welle verfolgt den Weg %1 zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the path %1 is no shortest path; the wave traces %2</source>
        <extracomment>%1 and %2 list the cells of two paths, from the start to the end.</extracomment>
        <translation>Der Weg %1 ist kein kürzester Weg; die Welle verfolgt den Weg %2 zurück</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the diagonals forgotten</source>
        <translation>Diagonalen vergessen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the queue used as a stack</source>
        <translation>Warteschlange als Stapel benutzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a cell numbered again</source>
        <translation>Zelle erneut nummeriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a wall numbered</source>
        <translation>Wand nummeriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cell taken numbered instead of its neighbours</source>
        <translation>entnommene Zelle statt ihrer Nachbarn nummeriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the second cell taken instead of the first</source>
        <translation>zweite Zelle statt der ersten entnommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the newest cell taken</source>
        <translation>neueste Zelle entnommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the lowest cell taken</source>
        <translation>Zelle mit den kleinsten Koordinaten entnommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a step to a cell that is no neighbour</source>
        <translation>Schritt zu einer Zelle, die kein Nachbar ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a step to any smaller number rather than one less</source>
        <translation>Schritt zu irgendeiner kleineren Nummer statt zur um 1 kleineren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path from the start by rising numbers</source>
        <translation>Weg vom Start aus über steigende Nummern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>Kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the whole file</source>
        <translation>Die ganze Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not a trace: larger than %1 MB.</source>
        <extracomment>%1 is the largest size read, in megabytes.</extracomment>
        <translation>Kein Protokoll: größer als %1 MB.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a trace: not JSON: %1 at byte %2.</source>
        <extracomment>%1 is why the JSON parser stopped, %2 the byte where it did.</extracomment>
        <translation>Kein Protokoll: kein JSON: %1 bei Byte %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a JSON object.</source>
        <extracomment>%1 is a place in the file, such as steps[3], or &quot;the whole file&quot;.</extracomment>
        <translation>%1 ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a list.</source>
        <translation>%1 ist keine Liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a cell [x, y] of two whole numbers.</source>
        <translation>%1 ist keine Zelle [x, y] aus zwei ganzen Zahlen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 lies outside the field.</source>
        <translation>%1 liegt außerhalb des Feldes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a whole number from %2 to %3.</source>
        <extracomment>%1 is a place in the file, %2 and %3 the lowest and highest number allowed.</extracomment>
        <translation>%1 ist keine ganze Zahl von %2 bis %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not &quot;outside&quot;, &quot;wall&quot;, &quot;numbered&quot;, &quot;queued&quot; or &quot;refused&quot;.</source>
        <translation>%1 ist nicht &quot;outside&quot;, &quot;wall&quot;, &quot;numbered&quot;, &quot;queued&quot; oder &quot;refused&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not the field&apos;s, %2: the trace is of another field.</source>
        <extracomment>%1 is &quot;start&quot; or &quot;end&quot;, %2 the field&apos;s cell.</extracomment>
        <translation>%1 weicht vom Feld ab, dort %2: Das Protokoll gehört zu einem anderen Feld.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 gives %2, but the field&apos;s is %3: the trace is of another field.</source>
        <extracomment>%1 is a place in the file, %2 the size it gives, %3 the field&apos;s.</extracomment>
        <translation>%1 gibt %2 an, das Feld hat aber %3: Das Protokoll gehört zu einem anderen Feld.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not a trace: %1</source>
        <extracomment>%1 says what is wrong where in the file.</extracomment>
        <translation>Kein Protokoll: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The trace is right: each of its %1 steps is the wave&apos;s.</source>
        <extracomment>%1 is the number of steps the trace holds.</extracomment>
        <translation>Das Protokoll ist richtig: Jeder seiner %1 Schritte stimmt mit der Welle überein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its numbers are the wave&apos;s.</source>
        <translation>Seine Nummern sind die der Welle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It finds no path, and there is none.</source>
        <translation>Es findet keinen Weg, und es gibt auch keinen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its path is a shortest one.</source>
        <translation>Sein Weg ist ein kürzester.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>step 0: queued %1; the wave starts by queuing %2</source>
        <extracomment>%1 lists the cells the trace queued first, %2 those the wave queues.</extracomment>
        <translation>Schritt 0: %1 eingereiht; die Welle reiht zu Beginn %2 ein</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>step %1: took %2, which is not waiting in the queue; the wave takes %3</source>
        <extracomment>%1 is the step, %2 the cell the trace took, %3 the one the wave takes.</extracomment>
        <translation>Schritt %1: %2 entnommen, doch diese Zelle wartet nicht in der Warteschlange; die Welle nimmt %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>step %1: took %2 and queued %3; the wave queues %4</source>
        <extracomment>%1 is the step, %2 the cell taken, %3 the cells the trace queued, %4 the wave&apos;s.</extracomment>
        <translation>Schritt %1: %2 entnommen und %3 eingereiht; die Welle reiht %4 ein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: queued %2; the wave queues the same cells in its neighbour order, %3</source>
        <translation>Schritt %1: %2 eingereiht; die Welle reiht dieselben Zellen in ihrer Nachbarreihenfolge ein, %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>step %1: gave %2 the number %3; the wave gives it %4</source>
        <extracomment>%1 is the step, %2 a cell, %3 the number the trace gave it, %4 the wave&apos;s.</extracomment>
        <translation>Schritt %1: %2 mit %3 nummeriert; die Welle nummeriert die Zelle mit %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>step %1: took %2; the wave is already done there</source>
        <translation>Schritt %1: %2 entnommen; die Welle ist dort schon fertig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the trace ends after step %1; the wave goes on and takes %2</source>
        <extracomment>%1 is the last step the trace holds, %2 the cell the wave takes next.</extracomment>
        <translation>Das Protokoll endet nach Schritt %1; die Welle läuft weiter und nimmt %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the numbers differ at %1: the trace has %2, the wave %3</source>
        <extracomment>%1 is a cell, %2 the number the trace gives it, %3 the wave&apos;s (-1 a wall, 0 a free cell).</extracomment>
        <translation>Die Nummern weichen bei %1 ab: Das Protokoll hat %2, die Welle %3</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+39"/>
        <source>Classroom</source>
        <translation>Klassenzimmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classroom field</source>
        <translation>Feld im Klassenzimmer</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+133"/>
        <source>Cursor on %1.</source>
        <extracomment>%1 is what the keyboard&apos;s cell is, e.g. &quot;(5, 3): wave number 4, from (4, 2)&quot;.</extracomment>
        <translation>Cursor auf %1.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Edit mode: the field as it is being edited</source>
        <translation>Bearbeitungsmodus: das Feld, wie es gerade bearbeitet wird</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No wave yet: Space takes the first step, Enter runs the wave</source>
        <translation>Noch keine Welle: Leertaste macht den ersten Schritt, Enter lässt die Welle laufen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Step %1 of %2 · wave number %3 · %4</source>
        <extracomment>%1 the step the run stands at, %2 the last step of the whole run, %3 the number of the cell the step took, %4 how many cells wait, e.g. &quot;7 cells waiting&quot;.</extracomment>
        <translation>Schritt %1 von %2 · Wellennummer %3 · %4</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Step %1 of %2 · the queue is empty: the wave is done</source>
        <extracomment>%1 the step the run stands at, %2 the last step of the whole run.</extracomment>
        <translation>Schritt %1 von %2 · die Warteschlange ist leer: Die Welle ist fertig</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no cell waiting</source>
        <translation>keine Zelle wartet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 cell waiting</source>
        <translation>1 Zelle wartet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cells waiting</source>
        <translation>%1 Zellen warten</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · P: pseudo-code · F5: close</source>
        <translation>Leertaste: Einzelschritt · Enter: Welle starten · Pos1: zurück zur Initialisierung · Ende: bis zum Schluss · + − oder Mausrad: zoomen · Ziehen: verschieben · F: einpassen · F11: Vollbild · P: Pseudocode · F5: schließen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rule %1 · %2</source>
        <extracomment>%1 is a rule&apos;s short name, e.g. &quot;4&quot;, %2 the line of what the run stands at.</extracomment>
        <translation>Regel %1 · %2</translation>
    </message>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+1"/>
        <source>Queue, oldest first:</source>
        <translation>Warteschlange, älteste zuerst:</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-13"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>taken %1</source>
        <extracomment>The cell the last step took from the queue, e.g. &quot;taken (3, 2)&quot;.</extracomment>
        <translation>entnommen: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>… and %1 more</source>
        <extracomment>The waiting cells beyond those listed.</extracomment>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+1"/>
        <source>Pseudo-code</source>
        <translation>Pseudocode</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>numbered by the wave</source>
        <translation>von der Welle nummeriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>path</source>
        <translation>Weg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cell just taken</source>
        <translation>gerade entnommene Zelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells just numbered</source>
        <translation>gerade nummerierte Zellen</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+4"/>
        <source>The clipboard did not answer.</source>
        <translation>Die Zwischenablage hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/commandline.cpp" line="+737"/>
        <source>ripplewalk [options] [FILE]</source>
        <translation>ripplewalk [Optionen] [FILE]</translation>
    </message>
    <message>
        <location line="-320"/>
        <source>--generate needs a folder.</source>
        <translation>--generate braucht einen Ordner.</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>--count needs a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--count braucht eine ganze Zahl von 1 bis %1, nicht »%2«.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--difficulty is easy, medium or hard, not &apos;%1&apos;.</source>
        <translation>--difficulty ist easy, medium oder hard, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--seed needs a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.</source>
        <translation>--seed braucht eine ganze Zahl von 0 bis 18446744073709551615, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--seed %1 with --count %2 would need seeds past 18446744073709551615.</source>
        <extracomment>%1 is the seed given, %2 the count of exercises.</extracomment>
        <translation>--seed %1 mit --count %2 bräuchte Startwerte über 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>--worksheet writes a .pdf file, not &apos;%1&apos;.</source>
        <translation>--worksheet schreibt eine .pdf-Datei, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--paper is a4 or letter, not &apos;%1&apos;.</source>
        <translation>--paper ist a4 oder letter, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--title needs a text.</source>
        <translation>--title braucht einen Text.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>With --export, --animate or --compare: the picture&apos;s scale, 0.5 to 8 (1: %1 x %2 pixels; for --compare, a slide of %3 x %4).</source>
        <translation>Mit --export, --animate oder --compare: der Maßstab des Bildes, 0.5 bis 8 (1: %1 x %2 Pixel; bei --compare eine Folie von %3 x %4).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>With --export or --animate: draw the Classroom window&apos;s readable look: large centred numbers, colours that survive grey print, column and row numbers; with --step or --animate, the step&apos;s rings.</source>
        <translation>Mit --export oder --animate: in der gut lesbaren Darstellung des Klassenzimmer-Fensters zeichnen: große, zentrierte Zahlen, Farben, die einen Graudruck überstehen, Spalten- und Zeilennummern; mit --step oder --animate die Ringe des Schritts.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --animate only.</source>
        <translation>--%1 ist nur zusammen mit --animate möglich.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw the run over FILE frame by frame, as --export --step draws each step, without a window, to OUT: an animated .gif, an .mp4 video or a .pdf with a page per frame. The field as opened comes first, the path last.</source>
        <translation>Den Lauf über FILE ohne Fenster Bild für Bild zeichnen, so wie --export --step jeden Schritt zeichnet, nach OUT: ein animiertes .gif, ein .mp4-Video oder ein .pdf mit einer Seite pro Bild. Zuerst kommt das Feld, wie es geöffnet wurde, zuletzt der Weg.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --animate: a frame per step (step, when not given) or per wave number (wave).</source>
        <translation>Mit --animate: ein Bild pro Schritt (step, ohne Angabe) oder pro Wellennummer (wave).</translation>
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
        <translation>Mit --animate: bei Schritt N des Laufs beginnen (0: der Start nummeriert) statt beim Feld, wie es geöffnet wurde.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --animate: end at step M of the run instead of the path.</source>
        <translation>Mit --animate: bei Schritt M des Laufs enden statt beim Weg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --animate: how long a frame stays up, %1 to %2 milliseconds (400 when not given); the first and the last stay four times as long.</source>
        <translation>Mit --animate: wie lange ein Bild stehen bleibt, %1 bis %2 Millisekunden (ohne Angabe 400); das erste und das letzte bleiben viermal so lange.</translation>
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
        <translation>Sehen Sie zu, wie der Wellenalgorithmus den kürzesten Weg im Gitter findet.
Auch Qts eigene Optionen wie -platform und -style werden angenommen.</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <location line="-348"/>
        <source>Run the wave over FILE to its end without a window and print the numbered field and the path.</source>
        <translation>Die Welle ohne Fenster über FILE bis zum Ende laufen lassen und das nummerierte Feld und den Weg ausgeben.</translation>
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
Beispiele:
  ripplewalk maze.field
      Öffnet das Fenster mit dem Feld aus maze.field.
  ripplewalk --solve maze.field
      Gibt das nummerierte Feld und den Weg aus; mit --json als JSON.
  ripplewalk --export wave.png --step 5 --scale 2 maze.field
      Zeichnet das Feld nach dem Start und 5 Wellenschritten, doppelt so groß.
  ripplewalk --generate class --count 20 --difficulty hard --seed 12345
      Schreibt 20 schwere Übungsfelder in den Ordner class.
  ripplewalk --worksheet class.pdf --count 20 --difficulty hard --seed 12345
      Schreibt dieselben 20 Aufgaben als PDF zum Drucken: erst die
      Aufgabenseiten, dann die Lösungen.
  ripplewalk --check-trace mine.json maze.field
      Prüft Schritt für Schritt die Welle, die Ihr eigenes Programm im JSON von
      --solve --json --steps ausgegeben hat, und nennt den ersten Unterschied
      und den bekannten Fehler, zu dem er passt.

--solve und --export brauchen keine Anzeige. Sie enden mit 0, wenn sie fertig
sind (--solve: ein Weg wurde gefunden), mit 1, wenn es keinen Weg gibt (--solve
sowie --export mit --run), und mit 2, wenn Befehlszeile oder Datei abgelehnt
wurden, Start oder Ziel außerhalb des Feldes liegt oder das Bild nicht
geschrieben werden konnte. --generate endet mit 0, sobald alle Dateien
geschrieben sind, und mit 2, wenn die Befehlszeile abgelehnt wurde oder der
Ordner nicht beschreibbar war; --worksheet endet mit 0, sobald die PDF-Datei
geschrieben ist, und mit 2, wenn die Befehlszeile abgelehnt wurde oder die
PDF-Datei nicht geschrieben werden konnte. --check-trace endet mit 0, wenn das
Protokoll richtig ist, mit 1, wenn es abweicht, und mit 2, wenn Befehlszeile,
Feld oder Protokoll abgelehnt wurden.
</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>--animate writes a .gif, an .mp4 or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--animate schreibt eine .gif-, .mp4- oder .pdf-Datei, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--frames is step or wave, not &apos;%1&apos;.</source>
        <translation>--frames ist step oder wave, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--from needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--from braucht eine ganze Zahl ab 0, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--to needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--to braucht eine ganze Zahl ab 0, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--from %1 comes after --to %2.</source>
        <extracomment>%1 is the first step asked for, %2 the last.</extracomment>
        <translation>--from %1 liegt nach --to %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--delay needs a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--delay braucht eine ganze Zahl Millisekunden von %1 bis %2, nicht »%3«.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>--check-trace needs a trace file.</source>
        <translation>--check-trace braucht eine Protokolldatei.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>With --solve, --export, --animate, --generate, --worksheet or --check-trace: run the wave by RULE, one of %1 (8 when not given).</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated.</extracomment>
        <translation>Mit --solve, --export, --animate, --generate, --worksheet oder --check-trace: die Welle nach der Regel RULE laufen lassen, einer von %1 (ohne Angabe 8).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 goes with --solve, --export, --animate, --generate, --worksheet or --check-trace only.</source>
        <translation>--%1 ist nur zusammen mit --solve, --export, --animate, --generate, --worksheet oder --check-trace möglich.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With --solve: print one JSON object instead.</source>
        <translation>Mit --solve: stattdessen ein JSON-Objekt ausgeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --solve: tell every step of the wave and of the path in words, or add them to the JSON as &quot;steps&quot;.</source>
        <translation>Mit --solve: jeden Schritt der Welle und des Wegs in Worten erklären oder sie dem JSON als &quot;steps&quot; hinzufügen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --export, --animate or --compare only.</source>
        <translation>--%1 ist nur zusammen mit --export, --animate oder --compare möglich.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 goes with --export or --animate only.</source>
        <translation>--%1 ist nur zusammen mit --export oder --animate möglich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw the field of FILE as the window&apos;s field view does, without a window, to OUT: a .png, .svg or .pdf file.</source>
        <translation>Das Feld aus FILE ohne Fenster so zeichnen, wie die Feldansicht des Fensters es zeigt, nach OUT: eine .png-, .svg- oder .pdf-Datei.</translation>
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
        <translation>Mit --export: vorher die Welle bis zum Ende laufen lassen und den Weg zurückverfolgen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --export: show the field after the start and N wave steps, as N + 1 presses of Next Step leave it.</source>
        <translation>Mit --export: das Feld nach dem Start und N Wellenschritten zeigen, so wie es N + 1 Klicks auf »Einzelschritt« hinterlassen.</translation>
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
        <translation>Neue Übungsfelder in den Ordner DIR schreiben, erzeugt aus einem Startwert; dieselben Optionen schreiben immer dieselben Dateien.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>With --generate or --worksheet: how many fields, 1 to 1000 (1 when not given).</source>
        <translation>Mit --generate oder --worksheet: wie viele Felder, 1 bis 1000 (ohne Angabe 1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --generate or --worksheet: easy (when not given), medium or hard.</source>
        <translation>Mit --generate oder --worksheet: easy (ohne Angabe), medium oder hard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --generate or --worksheet: the seed of the first field, a whole number from 0 to 18446744073709551615; the next fields take the next seeds. Drawn from the clock and printed when not given.</source>
        <translation>Mit --generate oder --worksheet: der Startwert des ersten Feldes, eine ganze Zahl von 0 bis 18446744073709551615; die weiteren Felder nehmen die folgenden Startwerte. Ohne Angabe aus der Uhrzeit gewonnen und ausgegeben.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>--worksheet cannot be used with --%1.</source>
        <translation>--worksheet kann nicht mit --%1 verwendet werden.</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>--%1 goes with --generate or --worksheet only.</source>
        <translation>--%1 ist nur zusammen mit --generate oder --worksheet möglich.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>--%1 goes with --worksheet only.</source>
        <translation>--%1 ist nur zusammen mit --worksheet möglich.</translation>
    </message>
    <message>
        <location line="+258"/>
        <source>--%1 takes no FILE, but &apos;%2&apos; was given.</source>
        <translation>--%1 nimmt kein FILE, angegeben wurde aber »%2«.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Usage: %1
       %2
       %3
       %4
       %5
</source>
        <translation>Aufruf: %1
        %2
        %3
        %4
        %5
</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowsystemtexts.cpp" line="+25"/>
        <source>cannot open the window: Qt has no platform &quot;%1&quot;</source>
        <translation>Das Fenster kann nicht geöffnet werden: Qt hat keine Plattform »%1«</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot open the window: Qt has no platform &quot;%1&quot; (installed: %2)</source>
        <extracomment>%1 is the platform asked for, %2 those Qt has, as Qt lists them.</extracomment>
        <translation>Das Fenster kann nicht geöffnet werden: Qt hat keine Plattform »%1« (installiert: %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot open the window: the window system could not start: %1</source>
        <extracomment>%1 is what Qt said, in English.</extracomment>
        <translation>Das Fenster kann nicht geöffnet werden: das Fenstersystem konnte nicht starten: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot open the window: Qt&apos;s platform &quot;%1&quot; could not start: %2</source>
        <extracomment>%1 is the platform asked for, such as eglfs; %2 what Qt said, in English.</extracomment>
        <translation>Das Fenster kann nicht geöffnet werden: Qts Plattform »%1« konnte nicht starten: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot open the window: no display could be reached (see DISPLAY and WAYLAND_DISPLAY); --solve and --export need no display</source>
        <translation>Das Fenster kann nicht geöffnet werden: keine Anzeige erreichbar (siehe DISPLAY und WAYLAND_DISPLAY); --solve und --export brauchen keine Anzeige</translation>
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
        <translation>Das Programm in der Sprache CODE zeigen (etwa de, fr oder zh_CN; en für Englisch) statt in der des Desktops.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location line="-189"/>
        <source>Write the exercises that --generate would make as a PDF for a class to OUT.pdf: a task page for each, then an answer page for each.</source>
        <translation>Die Aufgaben, die --generate erzeugen würde, als PDF für eine Klasse nach OUT.pdf schreiben: zuerst zu jeder eine Aufgabenseite, danach zu jeder eine Lösungsseite.</translation>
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
Fenster und Tasten (jede Taste zeigt und verbirgt ihr Fenster, von überall):
  F2  Üben: die Zellen markieren, die der nächste Schritt nummeriert; der Schritt
      bewertet die Markierungen.
  F3  Der Baum der Welle, im Feld gezeichnet.
  F4  Schritte: der Algorithmus in Pseudocode und Worten; Strg++, Strg+- und Strg+0
      zoomen sie.
  F5  Klassenzimmer: das Feld groß für einen Beamer. Leertaste: Einzelschritt,
      Enter: Welle starten, Pos1 und Ende: zur Initialisierung und zum Schluss,
      + und -: zoomen, F: einpassen, P: der Pseudocode, F11: Vollbild.
  F6  Vergleich: das Feld nach zwei bis vier Regeln nebeneinander, mit den Tasten
      des Klassenzimmers außer P.
</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>--rule takes one of %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated; %2 is the name given.</extracomment>
        <translation>--rule nimmt eine von %1, nicht »%2«.</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>--compare writes a .png, an .svg or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--compare schreibt eine .png-, .svg- oder .pdf-Datei, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--compare needs --rules.</source>
        <translation>--compare braucht --rules.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--rules takes names from %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated; %2 is the name given.</extracomment>
        <translation>--rules nimmt Namen aus %1, nicht »%2«.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--rules names two to four rules separated by commas, not &apos;%1&apos;.</source>
        <translation>--rules nennt zwei bis vier durch Kommas getrennte Regeln, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>RULE</source>
        <translation>RULE</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>--%1 goes with --export or --compare only.</source>
        <translation>--%1 ist nur zusammen mit --export oder --compare möglich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw FILE run by several rules side by side for a slide, without a window, to OUT: a .png, .svg or .pdf file, each pane with its figures.</source>
        <translation>FILE ohne Fenster nach mehreren Regeln nebeneinander für eine Folie zeichnen, nach OUT: eine .png-, .svg- oder .pdf-Datei, jede Ansicht mit ihren Kennzahlen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --compare: the panes&apos; rules, two to four rule names separated by commas; the cells where a pane&apos;s numbers differ from the first pane&apos;s are marked.</source>
        <translation>Mit --compare: die Regeln der Ansichten, zwei bis vier durch Kommas getrennte Regelnamen; die Zellen, deren Nummern in einer Ansicht von denen der ersten Ansicht abweichen, werden markiert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>R1,R2</source>
        <translation>R1,R2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--%1 goes with --compare only.</source>
        <translation>--%1 ist nur zusammen mit --compare möglich.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OUT.pdf</source>
        <translation>OUT.pdf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With --worksheet: the paper, a4 (when not given) or letter.</source>
        <translation>Mit --worksheet: das Papierformat, a4 (ohne Angabe) oder letter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --worksheet: the title over every page.</source>
        <translation>Mit --worksheet: der Titel über jeder Seite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check TRACE.json, a wave that your own program printed in the JSON of --solve --json --steps, against the wave over FILE: the first step that differs and the known mistake it matches.</source>
        <translation>TRACE.json, eine Welle, die Ihr eigenes Programm im JSON von --solve --json --steps ausgegeben hat, mit der Welle über FILE abgleichen: der erste abweichende Schritt und der bekannte Fehler, zu dem er passt.</translation>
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
        <translation>--compare kann nicht mit --%1 verwendet werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] [--delay MS] [--scale F] [--classroom] FILE</source>
        <translation>ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] [--delay MS] [--scale F] [--classroom] FILE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--animate cannot be used with --%1.</source>
        <translation>--animate kann nicht mit --%1 verwendet werden.</translation>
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
        <translation>--check-trace kann nicht mit --%1 verwendet werden.</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A field file: opened once the window is shown, or solved or drawn.</source>
        <translation>Eine Felddatei: wird geöffnet, sobald das Fenster erscheint, oder gelöst oder gezeichnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--language takes one of %1, not &apos;%2&apos;.</source>
        <translation>--language nimmt eine von %1, nicht »%2«.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one FILE can be opened; %1 were given: &apos;%2&apos;.</source>
        <translation>Es kann nur ein FILE geöffnet werden; angegeben wurden %1: »%2«.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;, &apos;</source>
        <translation>«, »</translation>
    </message>
    <message>
        <location line="-329"/>
        <source>--solve and --export cannot be used together.</source>
        <translation>--solve und --export können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>--json goes with --solve only.</source>
        <translation>--json ist nur zusammen mit --solve möglich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--steps goes with --solve only.</source>
        <translation>--steps ist nur zusammen mit --solve möglich.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --export only.</source>
        <translation>--%1 ist nur zusammen mit --export möglich.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>--%1 was given more than once.</source>
        <translation>--%1 wurde mehr als einmal angegeben.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>--generate cannot be used with --%1.</source>
        <translation>--generate kann nicht mit --%1 verwendet werden.</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+13"/>
        <source>--run and --step cannot be used together.</source>
        <translation>--run und --step können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>--%1 needs a FILE.</source>
        <translation>--%1 braucht ein FILE.</translation>
    </message>
    <message>
        <location line="-655"/>
        <source>--export writes a .png, an .svg or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--export schreibt eine .png-, .svg- oder .pdf-Datei, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--step needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--step braucht eine ganze Zahl ab 0, nicht »%1«.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>--scale needs a number from 0.5 to 8, not &apos;%1&apos;.</source>
        <translation>--scale braucht eine Zahl von 0.5 bis 8, nicht »%1«.</translation>
    </message>
    <message>
        <location line="+839"/>
        <source>
Usage: </source>
        <translation>
Aufruf: </translation>
    </message>
    <message>
        <location filename="../cli/headless.cpp" line="+103"/>
        <source>seed: %1</source>
        <extracomment>The seed drawn from the clock, printed before the files&apos; names or once the worksheet is written.</extracomment>
        <translation>Startwert: %1</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>cannot make the folder.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <location filename="../ui/companions/comparewindow.cpp" line="+31"/>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panes:</source>
        <translation>Ansichten:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared fields</source>
        <translation>Verglichene Felder</translation>
    </message>
    <message>
        <location filename="../ui/texts/comparetexts.cpp" line="+20"/>
        <location line="+6"/>
        <source>%1 of %2</source>
        <extracomment>A figure so far of the same figure at the end of the run, e.g. &quot;12 of 40&quot;.
----------
A figure the run has none of yet.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>path %1</source>
        <translation>Weg %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path</source>
        <translation>kein Weg</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · steps %2 · cells numbered %3 · longest queue %4 · end&apos;s number %5 · %6</source>
        <extracomment>Under a pane: %1 the rule, then the figures: steps, cells numbered, the longest queue, the end&apos;s number, and %6 the path (&quot;path 12 of 15&quot; or &quot;no path&quot;).</extracomment>
        <translation>%1 · Schritte %2 · nummerierte Zellen %3 · längste Warteschlange %4 · Nummer des Ziels %5 · %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rule of pane %1</source>
        <extracomment>A screen reader&apos;s name of the rule choice of a pane, e.g. &quot;Rule of pane 2&quot;.</extracomment>
        <translation>Regel der Ansicht %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pane 1: %1, the program&apos;s rule</source>
        <extracomment>The first pane&apos;s rule, which cannot be changed, e.g. &quot;Pane 1: 8, the program&apos;s rule&quot;.</extracomment>
        <translation>Ansicht 1: %1, die Regel des Programms</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hatched corners: the number differs from the first pane&apos;s. Underlined: numbered by the wave from the end. “12 of 40”: 12 so far, 40 at the end of the run.</source>
        <translation>Schraffierte Ecken: Die Nummer weicht von der ersten Ansicht ab. Unterstrichen: von der Welle vom Ziel aus nummeriert. „12 von 40“: bisher 12, am Ende des Laufs 40.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · Ctrl+C: copy · F6: close</source>
        <translation>Leertaste: Einzelschritt · Enter: Welle starten · Pos1: zurück zur Initialisierung · Ende: bis zum Schluss · + − oder Mausrad: zoomen · Ziehen: verschieben · F: einpassen · F11: Vollbild · Strg+C: kopieren · F6: schließen</translation>
    </message>
</context>
<context>
    <name>ExportAnimationDialog</name>
    <message>
        <location filename="../cli/exportdialog.cpp" line="+331"/>
        <source>Animated GIF</source>
        <translation>Animiertes GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP4 video</source>
        <translation>MP4-Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF, a page per frame</source>
        <translation>PDF, eine Seite pro Bild</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+165"/>
        <source>Export Animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>One per step</source>
        <translation>Ein Bild pro Schritt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One per wave number</source>
        <translation>Ein Bild pro Wellennummer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>First frame</source>
        <translation>Erstes Bild</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Look:</source>
        <translation>&amp;Darstellung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;rames:</source>
        <translation>&amp;Einzelbilder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delay:</source>
        <translation>&amp;Anzeigedauer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;cale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="+29"/>
        <source>Writing the animation…</source>
        <translation>Die Animation wird geschrieben…</translation>
    </message>
</context>
<context>
    <name>ExportPictureDialog</name>
    <message>
        <location filename="../cli/exportdialog.cpp" line="-485"/>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+467"/>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+265"/>
        <source>As in the window</source>
        <translation>Wie im Fenster</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+265"/>
        <source>Classroom, readable</source>
        <translation>Klassenzimmer, gut lesbar</translation>
    </message>
    <message>
        <location line="-262"/>
        <source>As shown &amp;now</source>
        <translation>Wie &amp;jetzt gezeigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After s&amp;tep</source>
        <translation>&amp;Nach Schritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;whole run with its path</source>
        <translation>Der &amp;ganze Lauf mit seinem Weg</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Look:</source>
        <translation>&amp;Darstellung:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shows:</source>
        <translation>Zeigt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;cale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="-17"/>
        <source>The picture as it will be written, made smaller to fit.</source>
        <translation>Das Bild, wie es geschrieben wird, verkleinert, damit es hineinpasst.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be written to %1. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason, a sentence of its own.</extracomment>
        <translation>Das Bild konnte nicht nach %1 geschrieben werden. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>of %1</source>
        <extracomment>%1 is the number of the run&apos;s last step.</extracomment>
        <translation>von %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 × %2 pixels</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>%1 × %2 Pixel</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-447"/>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahleneingabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large to be a field file</source>
        <translation>Datei zu groß für eine Felddatei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I/O error %1</source>
        <extracomment>A file error without words of its own; %1 is its number.</extracomment>
        <translation>E/A-Fehler %1</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <location filename="../cli/headless.cpp" line="-17"/>
        <source>Ripplewalk field</source>
        <extracomment>The title of an exported SVG drawing.</extracomment>
        <translation>Ripplewalk-Feld</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the picture could not be made.</source>
        <translation>Das Bild konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written, such as &quot;Disk full.&quot;</extracomment>
        <translation>»%1« kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the animation could not be made.</source>
        <translation>Die Animation konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frame %1 of %2</source>
        <extracomment>%1 frames of %2 have been drawn and written.</extracomment>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(%1, %2) holds %3 from the file, not a number the wave gave; the path cannot be traced through it.</source>
        <extracomment>%1 and %2 are the cell&apos;s column and row, %3 the number the field file put there.</extracomment>
        <translation>(%1, %2) enthält %3 aus der Datei, keine Nummer der Welle; der Weg kann nicht durch diese Zelle zurückverfolgt werden.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>path:</source>
        <extracomment>Before the cells of the path, from the start to the end, each as &quot;(x, y)&quot;.</extracomment>
        <translation>Weg:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>length: %1</source>
        <extracomment>After the path: %1 is its number of steps.</extracomment>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is why, such as &quot;Disk full.&quot;</extracomment>
        <translation>Schreiben auf die Standardausgabe nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>LessonMenu</name>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="+58"/>
        <source>&amp;Maze</source>
        <translation>&amp;Labyrinth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Spiral</source>
        <translation>&amp;Spirale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rooms and doors</source>
        <translation>&amp;Räume und Türen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Two equal paths</source>
        <translation>&amp;Zwei gleich lange Wege</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Diagonal between walls</source>
        <translation>&amp;Diagonale zwischen Wänden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Unreachable end</source>
        <translation>&amp;Unerreichbares Ziel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Largest open field</source>
        <translation>&amp;Größtes freies Feld</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>&amp;Lesson</source>
        <translation>&amp;Unterricht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Practice</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tree</source>
        <translation>&amp;Baum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Steps</source>
        <translation>&amp;Schritte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Classroom</source>
        <translation>&amp;Klassenzimmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co&amp;mpare</source>
        <translation>&amp;Vergleich</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Examples</source>
        <translation>B&amp;eispiele</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export P&amp;icture…</source>
        <translation>Bil&amp;d exportieren…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export &amp;Animation…</source>
        <translation>&amp;Animation exportieren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Worksheet…</source>
        <translation>A&amp;rbeitsblatt…</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="-27"/>
        <source>No example fields were found in %1.</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>In %1 wurden keine Beispielfelder gefunden.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="-245"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>Über Ripplewalk</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pathfinding Controls</source>
        <translation>Wegsuche</translation>
    </message>
    <message>
        <location filename="../ui/session/runcontrol.cpp" line="+7"/>
        <location filename="../ui/shell/mainlayout.cpp" line="+3"/>
        <source>Process Wave</source>
        <translation>Welle starten</translation>
    </message>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="+1"/>
        <source>Interval:</source>
        <translation>Takt:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Step</source>
        <translation>Einzelschritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hilight Path</source>
        <translation>Weg zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Rücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Contorls:</source>
        <translation>Bearbeiten:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toggle Edit Mode</source>
        <translation>Modus ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Walls</source>
        <translation>Wände setzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Field</source>
        <translation>Feld leeren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Start</source>
        <translation>Start setzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set End</source>
        <translation>Ziel setzen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <location filename="../ui/session/runcontrol.cpp" line="+1"/>
        <source>Pause Wave</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+40"/>
        <source>Ripplewalk algorithm</source>
        <translation>Ripplewalk-Algorithmus</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+206"/>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice field</source>
        <translation>Übungsfeld</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ask &amp;why now and then</source>
        <translation>Ab und zu nach dem Warum &amp;fragen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Why?</source>
        <translation>Warum?</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Check my program&apos;s t&amp;race…</source>
        <translation>&amp;Protokoll meines Programms prüfen…</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+200"/>
        <source>Cells &amp;numbered next</source>
        <translation>Nächste &amp;Nummerierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cell &amp;taken next</source>
        <translation>Nächste &amp;Entnahme</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="-32"/>
        <source>C&amp;lear Score</source>
        <translation>Punkte &amp;löschen</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-220"/>
        <source>%1: %2 answered, %3 without a mistake; %4 right, %5 missed, %6 wrong.</source>
        <extracomment>A line of the practice score: %1 is &quot;This run&quot; or &quot;All runs&quot;, then counts of answers.</extracomment>
        <translation>%1: %2 beantwortet, %3 ohne Fehler; %4 richtig, %5 übersehen, %6 falsch.</translation>
    </message>
    <message>
        <location line="+229"/>
        <source>Practice works in view mode: press Toggle Edit Mode to go on.</source>
        <translation>Üben geht im Ansichtsmodus: Drücken Sie „Modus ändern“, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wave is running, so marks would be overtaken: pause it, or let it finish, to make guesses.</source>
        <translation>Die Welle läuft, Markierungen würden also überholt: Halten Sie sie an oder lassen Sie sie zu Ende laufen, um Tipps abzugeben.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mark the cells of the shortest path between the start and the end, then press Hilight Path.</source>
        <translation>Markieren Sie die Zellen des kürzesten Wegs zwischen Start und Ziel und drücken Sie dann „Weg zeigen“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark the cell that the first press of Next Step puts in the queue, then press Next Step.</source>
        <translation>Markieren Sie die Zelle, die der erste Druck auf „Einzelschritt“ in die Warteschlange stellt, und drücken Sie dann „Einzelschritt“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark the one cell the next step takes from the queue, then press Next Step or Ctrl+Y.</source>
        <translation>Markieren Sie die eine Zelle, die der nächste Schritt aus der Warteschlange nimmt, und drücken Sie dann „Einzelschritt“ oder Strg+Y.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark the cell that the first press of Next Step numbers, then press Next Step.</source>
        <translation>Markieren Sie die Zelle, die der erste Druck auf „Einzelschritt“ nummeriert, und drücken Sie dann „Einzelschritt“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark every cell the next step numbers (none, if it numbers none), then press Next Step or Ctrl+Y.</source>
        <translation>Markieren Sie jede Zelle, die der nächste Schritt nummeriert (keine, wenn er keine nummeriert), und drücken Sie dann „Einzelschritt“ oder Strg+Y.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click a cell, or press Space on it, to mark or unmark it.</source>
        <translation>Klicken Sie auf eine Zelle oder drücken Sie auf ihr die Leertaste, um sie zu markieren oder die Markierung aufzuheben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 of %2 cells, %3 wrong.</source>
        <extracomment>How an answer went: %1 cells guessed right of %2 asked, %3 guesses wrong.</extracomment>
        <translation>%1 von %2 Zellen, %3 falsch.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seeding:</source>
        <translation>Initialisierung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first press puts the start in the queue; the next one takes it.</source>
        <translation>Der erste Druck stellt den Start in die Warteschlange; der nächste nimmt ihn wieder heraus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first press numbers the start 1 and puts it in the queue.</source>
        <translation>Der erste Druck gibt dem Start die Nummer 1 und stellt ihn in die Warteschlange.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step %1:</source>
        <extracomment>%1 is the wave step&apos;s number.</extracomment>
        <translation>Schritt %1:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wave takes the oldest cell, the first in the queue: %1.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>Die Welle nimmt die älteste Zelle, die erste in der Warteschlange: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It took %1 from the queue, which had no free neighbour left.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>Der Schritt nahm %1 aus der Warteschlange; diese Zelle hatte keinen freien Nachbarn mehr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It took %1 from the queue and numbered its free neighbours.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>Der Schritt nahm %1 aus der Warteschlange und nummerierte die freien Nachbarn dieser Zelle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last step:</source>
        <translation>Letzter Schritt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The queue was empty, so the wave is done.</source>
        <translation>Die Warteschlange war leer, also ist die Welle fertig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path:</source>
        <translation>Weg:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From the end it goes to a neighbour holding one less; of equal ones, the first in the order left, up, down, right.</source>
        <translation>Vom Ziel aus geht der Weg jeweils zu einem Nachbarn mit einer um 1 kleineren Nummer; unter gleichwertigen zum ersten in der Reihenfolge links, oben, unten, rechts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From the end it goes to a neighbour holding one less; of equal ones, the column to the left comes first, then the upper cell.</source>
        <translation>Vom Ziel aus geht der Weg jeweils zu einem Nachbarn mit einer um 1 kleineren Nummer; unter gleichwertigen kommt zuerst die linke Spalte, dann die obere Zelle.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The wave never reached the end, so there is no path.</source>
        <translation>Die Welle hat das Ziel nie erreicht, also gibt es keinen Weg.</translation>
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
        <translation>Ihre Markierungen sind kein Weg: Zwischen Start und Ziel liegt keine Zelle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your marks are no path: %1 holds %2, but the cells between the start and the end hold 2 to %3.</source>
        <extracomment>%1 is a marked cell, %2 its wave number, %3 the end&apos;s wave number less one.</extracomment>
        <translation>Ihre Markierungen sind kein Weg: %1 hat die Nummer %2, die Zellen zwischen Start und Ziel haben aber die Nummern 2 bis %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your marks are no path: %1 and %2 both hold %3, and a path passes each number once.</source>
        <extracomment>%1 and %2 are two marked cells, %3 the wave number both hold.</extracomment>
        <translation>Ihre Markierungen sind kein Weg: %1 und %2 haben beide die Nummer %3, ein Weg kommt aber an jeder Nummer genau einmal vorbei.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your marks are no path: none of them holds %1, and a path passes every number from the start&apos;s 1 to the end&apos;s %2.</source>
        <extracomment>%1 is a wave number no mark holds, %2 the end&apos;s wave number.</extracomment>
        <translation>Ihre Markierungen sind kein Weg: Keine von ihnen hat die Nummer %1, ein Weg kommt aber an jeder Nummer von der 1 des Starts bis zur %2 des Ziels vorbei.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your marks are no path: %1, holding %2, and %3, holding %4, are not neighbours.</source>
        <extracomment>%1 is a cell and %2 its wave number, %3 the cell holding one less and %4 its number; either may be the start or the end.</extracomment>
        <translation>Ihre Markierungen sind kein Weg: %1 mit der Nummer %2 und %3 mit der Nummer %4 sind keine Nachbarn.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This run</source>
        <translation>Dieser Lauf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All runs</source>
        <translation>Alle Läufe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No answer graded yet.</source>
        <translation>Noch keine Antwort bewertet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Practice: %1</source>
        <extracomment>What a screen reader hears of the field after the cell; %1 is the last report.</extracomment>
        <translation>Üben: %1</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+24"/>
        <source>%1: the main window&apos;s rule.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 8: the eight neighbours, the column to the left first&quot;.</extracomment>
        <translation>%1. Das ist die Regel des Hauptfensters.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. The field beside shows its run, step for step with the main window&apos;s; mark your guesses there.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 4: the four side neighbours: left, up, down, right&quot;.</extracomment>
        <translation>%1. Das Feld daneben zeigt ihren Lauf, Schritt für Schritt mit dem des Hauptfensters; markieren Sie dort Ihre Tipps.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yours is another shortest path; the field beside draws the one that the %1 rule&apos;s neighbour order picks first.</source>
        <extracomment>%1 is a rule&apos;s short name, e.g. &quot;4&quot;.</extracomment>
        <translation>Ihr Weg ist ein anderer kürzester Weg; das Feld daneben zeichnet den, den die Nachbarreihenfolge der Regel %1 zuerst wählt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You marked the four side neighbours only: the wave numbers the diagonal ones too.</source>
        <translation>Sie haben nur die vier seitlichen Nachbarn markiert: Die Welle nummeriert auch die diagonalen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You marked the four side neighbours only: the wave numbers the diagonal ones too, %1.</source>
        <extracomment>%1 lists the diagonal neighbours left out, e.g. &quot;(1, 1) and (3, 3)&quot;.</extracomment>
        <translation>Sie haben nur die vier seitlichen Nachbarn markiert: Die Welle nummeriert auch die diagonalen, %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You marked the neighbours of %1, the newest cell in the queue: the wave takes the oldest, %2, and numbers its neighbours.</source>
        <extracomment>%1 is the newest waiting cell, %2 the oldest, which the wave takes.</extracomment>
        <translation>Sie haben die Nachbarn von %1 markiert, der neuesten Zelle der Warteschlange: Die Welle nimmt die älteste, %2, und nummeriert deren Nachbarn.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You marked the neighbours of %1, the second cell in the queue: the wave takes the first, %2, and numbers its neighbours.</source>
        <extracomment>%1 is the second waiting cell, %2 the first, which the wave takes.</extracomment>
        <translation>Sie haben die Nachbarn von %1 markiert, der zweiten Zelle der Warteschlange: Die Welle nimmt die erste, %2, und nummeriert deren Nachbarn.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 already holds %2: the wave skips it.</source>
        <extracomment>%1 is a marked cell, %2 the number it holds already.</extracomment>
        <translation>%1 enthält schon %2: Die Welle überspringt diese Zelle.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already hold numbers: the wave skips them.</source>
        <extracomment>%1 lists marked cells that hold numbers already, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>%1 haben schon Nummern: Die Welle überspringt diese Zellen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a wall: the wave never numbers it.</source>
        <extracomment>%1 is a marked wall.</extracomment>
        <translation>%1 ist eine Wand: Die Welle nummeriert sie nie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 are walls: the wave never numbers them.</source>
        <extracomment>%1 lists marked walls, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>%1 sind Wände: Die Welle nummeriert sie nie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You marked %1, the cell the step takes from the queue: it holds %2 already, and the wave numbers its free neighbours, not the cell itself.</source>
        <extracomment>%1 is the cell the step takes from the queue, %2 the number it holds.</extracomment>
        <translation>Sie haben %1 markiert, die Zelle, die der Schritt aus der Warteschlange nimmt: Sie hat schon die Nummer %2, und die Welle nummeriert ihre freien Nachbarn, nicht die Zelle selbst.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You marked %1, the newest cell in the queue: the wave takes the oldest, %2.</source>
        <extracomment>%1 is the marked cell, the newest in the queue; %2 the oldest, which the wave takes.</extracomment>
        <translation>Sie haben %1 markiert, die neueste Zelle der Warteschlange: Die Welle nimmt die älteste, %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You marked %1, the waiting cell with the smallest coordinates: the wave takes the oldest in the queue, %2.</source>
        <extracomment>%1 is the marked cell, the waiting one with the smallest column and row; %2 the oldest in the queue, which the wave takes.</extracomment>
        <translation>Sie haben %1 markiert, die wartende Zelle mit den kleinsten Koordinaten: Die Welle nimmt die älteste der Warteschlange, %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2 are not neighbours: each step of a path goes to a neighbour.</source>
        <extracomment>%1 and %2 are two cells of the marked path, holding numbers one apart.</extracomment>
        <translation>%1 und %2 sind keine Nachbarn: Jeder Schritt eines Wegs geht zu einem Nachbarn.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From %1, holding %2, your path goes to %3, holding %4: each step goes to a neighbour holding one less.</source>
        <extracomment>%1 is a cell of the path and %2 its number, %3 the cell the marks go to next and %4 its number.</extracomment>
        <translation>Von %1 mit der Nummer %2 geht Ihr Weg zu %3 mit der Nummer %4: Jeder Schritt geht zu einem Nachbarn mit einer um 1 kleineren Nummer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You followed rising numbers from the start: %1 lies on no shortest path. Trace from the end, each step to a neighbour holding one less.</source>
        <extracomment>%1 is a marked cell that lies on no shortest path.</extracomment>
        <translation>Sie sind vom Start aus steigenden Nummern gefolgt: %1 liegt auf keinem kürzesten Weg. Verfolgen Sie den Weg vom Ziel aus zurück, jeden Schritt zu einem Nachbarn mit einer um 1 kleineren Nummer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You followed rising numbers from the start: %1 lie on no shortest path. Trace from the end, each step to a neighbour holding one less.</source>
        <extracomment>%1 lists marked cells that lie on no shortest path, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>Sie sind vom Start aus steigenden Nummern gefolgt: %1 liegen auf keinem kürzesten Weg. Verfolgen Sie den Weg vom Ziel aus zurück, jeden Schritt zu einem Nachbarn mit einer um 1 kleineren Nummer.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>twice</source>
        <translation>zweimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 times</source>
        <translation>%1-mal</translation>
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
        <translation>Benannte Fehler: %1.</translation>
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
        <translation>Warum erhält %1 die Nummer %2?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its neighbour %1, which the wave took, holds %2</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the cell the step took, %2 its number.</extracomment>
        <translation>ihr Nachbar %1, den die Welle entnommen hat, hat die Nummer %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is %1 cells from the start in a straight line</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the number asked about.</extracomment>
        <translation>sie liegt in gerader Linie %1 Zellen vom Start entfernt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it was number %1 of the cells queued</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the cell&apos;s place in the order of queuing.</extracomment>
        <translation>sie war die %1. der eingereihten Zellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right. %1</source>
        <extracomment>%1 is the Steps window&apos;s words for the step.</extracomment>
        <translation>Richtig. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not that one. %1</source>
        <extracomment>%1 is the Steps window&apos;s words for the step.</extracomment>
        <translation>Nicht diese. %1</translation>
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
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <location filename="../ui/texts/steptext.cpp" line="+28"/>
        <source>%1 is a wall</source>
        <extracomment>%1 is a cell, e.g. &quot;(3, 1)&quot;.</extracomment>
        <translation>%1 ist eine Wand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, which the wave never enters</source>
        <extracomment>A value other than -1 below 0, which a field file gave. %1 is a cell, %2 the value.</extracomment>
        <translation>%1 enthält %2 und wird von der Welle nie betreten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds %2 from the other wave: the waves meet here</source>
        <extracomment>Waves from the start and from the end: %1 is a cell the other wave numbered, %2 its number, counted from that wave&apos;s own end.</extracomment>
        <translation>%1 enthält %2 von der anderen Welle: Hier treffen sich die Wellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 already holds %2</source>
        <extracomment>%1 is a cell, %2 the number it held before the step.</extracomment>
        <translation>%1 enthält schon %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them in the order left, up, down, right.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its side neighbours holding one less, %4 that number, %5 the first of them in the 4 rule&apos;s order.</extracomment>
        <translation>Von %1 mit der Nummer %2 aus haben die Nachbarn %3 die Nummer %4; der Weg geht zu %5, dem ersten von ihnen in der Reihenfolge links, oben, unten, rechts.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them clockwise from the cell above.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that number, %5 the first of them clockwise from the cell above.</extracomment>
        <translation>Von %1 mit der Nummer %2 aus haben die Nachbarn %3 die Nummer %4; der Weg geht zu %5, dem ersten von ihnen im Uhrzeigersinn ab der oberen Zelle.</translation>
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
        <translation>%1 und %2</translation>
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
        <translation>Initialisierung: Der Start %1 und das Ziel %2 erhalten die 1 und kommen in die Warteschlange, wo sie warten, der Start zuerst.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Seeding: the start %1 is the end too; it gets 1 and is put in the queue, and the two waves have met at once.</source>
        <extracomment>Waves from the start and from the end, when they are one cell: %1 is it.</extracomment>
        <translation>Initialisierung: Der Start %1 ist zugleich das Ziel; er erhält die 1 und kommt in die Warteschlange, und die beiden Wellen haben sich sofort getroffen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seeding: the start %1 gets 1 and is put in the queue, where it waits alone.</source>
        <extracomment>%1 is the start cell.</extracomment>
        <translation>Initialisierung: Der Start %1 erhält die 1 und kommt in die Warteschlange, wo er allein wartet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step %1: the waves have met and every cell of the level they met in has been taken: the run is done, with cells still waiting.</source>
        <extracomment>Waves from the start and from the end have met. %1 is the step&apos;s number.</extracomment>
        <translation>Schritt %1: Die Wellen haben sich getroffen, und jede Zelle der Stufe, auf der sie sich trafen, wurde entnommen: Der Lauf ist fertig, obwohl noch Zellen warten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1 found the queue empty: the wave is done.</source>
        <extracomment>%1 is the step&apos;s number.</extracomment>
        <translation>Schritt %1 fand die Warteschlange leer vor: Die Welle ist fertig.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>It numbered no cell</source>
        <translation>Er nummerierte keine Zelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It numbered %1 with %2 and queued it</source>
        <extracomment>%1 is one cell or a list of cells, %2 the number they all got.</extracomment>
        <translation>Er nummerierte %1 mit %2 und reihte sie in die Warteschlange ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It numbered %1 with %2 and queued them</source>
        <translation>Er nummerierte %1 mit %2 und reihte sie in die Warteschlange ein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 lies outside the field</source>
        <extracomment>%1 is one cell or a list of cells beyond the field&apos;s edge.</extracomment>
        <translation>%1 liegt außerhalb des Feldes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lie outside the field</source>
        <translation>%1 liegen außerhalb des Feldes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step %1 took the newest cell %2, which holds %3, from the queue.</source>
        <extracomment>The first sentence of a step of the stack rule, which takes the cell queued last. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>Schritt %1 nahm die neueste Zelle %2 mit der Nummer %3 aus der Warteschlange.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 took %2, which holds %3 counted from the end, from the queue.</source>
        <extracomment>Waves from the start and from the end: a cell of the end&apos;s wave. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>Schritt %1 nahm %2 mit der Nummer %3, vom Ziel aus gezählt, aus der Warteschlange.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step %1 took %2, which holds %3 counted from the start, from the queue.</source>
        <translation>Schritt %1 nahm %2 mit der Nummer %3, vom Start aus gezählt, aus der Warteschlange.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 took %2, which holds %3, from the queue.</source>
        <extracomment>The first sentence of a step. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>Schritt %1 nahm %2 mit der Nummer %3 aus der Warteschlange.</translation>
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
        <translation>Die Wellen haben sich getroffen: Der Lauf nimmt noch die anderen wartenden Zellen mit der Nummer %1 und hält dann beim kürzesten Treffpunkt an.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>From %1, which holds %2, no neighbour holds %3: the path cannot go on.</source>
        <extracomment>%1 is a cell, %2 its number, %3 one less.</extracomment>
        <translation>Von %1 mit der Nummer %2 aus hat kein Nachbar die Nummer %3: Der Weg kann nicht weitergehen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From %1, which holds %2, the path goes to %3, the only neighbour holding %4.</source>
        <extracomment>%1 is a cell, %2 its number, %3 the neighbour the path goes to, %4 its number.</extracomment>
        <translation>Von %1 mit der Nummer %2 geht der Weg zu %3, dem einzigen Nachbarn mit der Nummer %4.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>The stack&apos;s numbers are not distances, so this path need not be a shortest one.</source>
        <translation>Die Nummern des Stapels sind keine Entfernungen, deshalb muss dieser Weg kein kürzester sein.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Rule %1: the eight neighbours, the column to the left first</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8&quot;, which is not translated.</extracomment>
        <translation>Regel %1: die acht Nachbarn, die linke Spalte zuerst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the four side neighbours: left, up, down, right</source>
        <extracomment>A rule in one line; %1 is its name, &quot;4&quot;, which is not translated.</extracomment>
        <translation>Regel %1: die vier seitlichen Nachbarn: links, oben, unten, rechts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: eight neighbours, but no diagonal step between two walls</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8-no-squeeze&quot;, which is not translated.</extracomment>
        <translation>Regel %1: acht Nachbarn, aber kein Diagonalschritt zwischen zwei Wänden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the eight neighbours, clockwise from the cell above</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8-clockwise&quot;, which is not translated.</extracomment>
        <translation>Regel %1: die acht Nachbarn, im Uhrzeigersinn ab der oberen Zelle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: waves from the start and from the end until they meet</source>
        <extracomment>A rule in one line; %1 is its name, &quot;bidirectional&quot;, which is not translated.</extracomment>
        <translation>Regel %1: Wellen vom Start und vom Ziel, bis sie sich treffen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the queue used as a stack; its numbers are not distances</source>
        <extracomment>A rule in one line; %1 is its name, &quot;stack&quot;, which is not translated.</extracomment>
        <translation>Regel %1: die Warteschlange als Stapel; ihre Nummern sind keine Entfernungen</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them in the fixed order: the column to the left first, then the upper cell.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that number, %5 the first of them in the fixed order.</extracomment>
        <translation>Von %1 mit der Nummer %2 aus haben die Nachbarn %3 die Nummer %4; der Weg geht zu %5, dem ersten von ihnen in der festen Reihenfolge: zuerst die linke Spalte, dann die obere Zelle.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>%1 is free, but the diagonal step to it passes between two walls, which this rule forbids</source>
        <extracomment>A diagonal neighbour the 8-no-squeeze rule does not let the wave enter. %1 is a cell.</extracomment>
        <translation>%1 ist frei, aber der Diagonalschritt dorthin führt zwischen zwei Wänden hindurch, was diese Regel verbietet</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>%1 holds 1: the path has reached the end.</source>
        <extracomment>Follows the last step of the end&apos;s side of a path from both ends. %1 is the end cell.</extracomment>
        <translation>%1 hat die Nummer 1: Der Weg hat das Ziel erreicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds 1: the path has reached the start.</source>
        <translation>%1 hat die Nummer 1: Der Weg hat den Start erreicht.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path: the waves from the start and from the end never met, so there is no path.</source>
        <translation>Der Weg: Die Wellen vom Start und vom Ziel haben sich nie getroffen, also gibt es keinen Weg.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>The path: the end %1 is the start, and the path is that one cell.</source>
        <extracomment>The path of a start that is the end too. %1 is that cell.</extracomment>
        <translation>Der Weg: Das Ziel %1 ist zugleich der Start, und der Weg besteht nur aus dieser Zelle.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>The waves met between the start %1 and the end %2, which are neighbours: the path is these two cells.</source>
        <extracomment>Waves from the start and from the end, when the start and the end are neighbours. %1 is the start, %2 the end.</extracomment>
        <translation>Die Wellen trafen sich zwischen dem Start %1 und dem Ziel %2, die Nachbarn sind: Der Weg besteht aus diesen beiden Zellen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The waves met between %1 and %2: the path goes from %1 back to the start and from %2 back to the end, each time to a neighbour of the same wave holding one less.</source>
        <extracomment>Waves from the start and from the end. %1 is the cell of the start&apos;s wave where they met, %2 its neighbour of the end&apos;s wave.</extracomment>
        <translation>Die Wellen trafen sich zwischen %1 und %2: Der Weg geht von %1 zurück zum Start und von %2 zurück zum Ziel, jedes Mal zu einem Nachbarn derselben Welle mit einer um 1 kleineren Nummer.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The path: the end %1 holds no wave number, so there is no path.</source>
        <extracomment>%1 is the end cell.</extracomment>
        <translation>Der Weg: Das Ziel %1 hat keine Wellennummer, also gibt es keinen Weg.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The path is traced from the end back to the start, each time to a neighbour holding one less.</source>
        <translation>Der Weg wird vom Ziel zurück zum Start verfolgt, jedes Mal zu einem Nachbarn mit einer um 1 kleineren Nummer.</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-347"/>
        <source>number the start 1 and put it in the queue</source>
        <translation>nummeriere den Start mit 1, reihe ihn ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the queue is not empty:</source>
        <translation>solange die Warteschlange nicht leer ist:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take the oldest cell from the queue</source>
        <translation>  nimm die älteste Zelle der Warteschlange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  for each of its 8 neighbours, in order:</source>
        <translation>  für jeden der 8 Nachbarn, der Reihe nach:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it lies outside the field: skip it</source>
        <translation>    außerhalb des Feldes: überspringe ihn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it is a wall: skip it</source>
        <translation>    ist er eine Wand: überspringe ihn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it holds a number: skip it</source>
        <translation>    hat er eine Nummer: überspringe ihn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    number it one more than the cell</source>
        <translation>    gib ihm die Nummer der Zelle plus 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    put it at the end of the queue</source>
        <translation>    hänge ihn ans Ende der Warteschlange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the queue is empty: the wave is done</source>
        <translation>Warteschlange leer: die Welle ist fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trace: begin at the end cell</source>
        <translation>Rückverfolgung: beginne bei der Zielzelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the cell holds more than 1:</source>
        <translation>solange die Zelle mehr als 1 enthält:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  go to the first neighbour holding one less</source>
        <translation>  gehe zum ersten Nachbarn mit 1 weniger</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1. Practice asks about this run.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 4: the four side neighbours: left, up, down, right&quot;.</extracomment>
        <translation>%1. Die Fragen beim Üben gelten diesem Lauf.</translation>
    </message>
    <message>
        <location filename="../ui/companions/stepswindow.cpp" line="+122"/>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pseudo-code</source>
        <translation>Pseudocode</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cell taken:</source>
        <translation>Entnommene Zelle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its number:</source>
        <translation>Ihre Nummer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue length:</source>
        <translation>Länge der Warteschlange:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oldest entry:</source>
        <translation>Ältester Eintrag:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Timeline:</source>
        <translation>&amp;Zeitleiste:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+20"/>
        <source>Every step of the run, from the seeding to the end; moving it steps the run back or forward.</source>
        <translation>Jeder Schritt des Laufs, von der Initialisierung bis zum Ende; Verschieben geht im Lauf zurück oder vor.</translation>
    </message>
    <message>
        <location filename="../ui/companions/stepswindow.cpp" line="+13"/>
        <source>Pseudo-&amp;code and words</source>
        <translation>&amp;Pseudocode und Text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Words only</source>
        <translation>Nur &amp;Text</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-15"/>
        <source>The steps are told in view mode: press Toggle Edit Mode to go on.</source>
        <translation>Die Schritte werden im Ansichtsmodus erklärt: Drücken Sie „Modus ändern“, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No wave yet: Next Step or Process Wave seeds it, and each step is told here.</source>
        <translation>Noch keine Welle: „Einzelschritt“ oder „Welle starten“ beginnt sie, und jeder Schritt wird hier erklärt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Step %1 of %2; 0 is the seeding.</source>
        <extracomment>%1 is the step the run stands at, %2 the last step of the whole run.</extracomment>
        <translation>Schritt %1 von %2; 0 ist die Initialisierung.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause the wave to move along the timeline.</source>
        <translation>Halten Sie die Welle an, um sich auf der Zeitleiste zu bewegen.</translation>
    </message>
    <message>
        <location filename="../ui/texts/steptext.cpp" line="+82"/>
        <source>  for each of its 4 neighbours, in order:</source>
        <translation>  für jeden der 4 Nachbarn, der Reihe nach:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  for each neighbour not between two walls:</source>
        <extracomment>The squeeze: a diagonal step between two walls that touch at a corner.</extracomment>
        <translation>  für jeden Nachbarn nicht zwischen zwei Wänden:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  for each of its 8 neighbours, clockwise:</source>
        <translation>  für jeden der 8 Nachbarn, im Uhrzeigersinn:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>  take the newest cell from the queue</source>
        <translation>  nimm die neueste Zelle der Warteschlange</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>number the start and the end 1, queue both</source>
        <translation>nummeriere Start und Ziel mit 1, reihe beide ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the waves met, or the queue is empty: done</source>
        <translation>Wellen getroffen oder Warteschlange leer: fertig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>trace: begin where the two waves met</source>
        <translation>Rückverfolgung: beginne am Treffpunkt der Wellen</translation>
    </message>
</context>
<context>
    <name>TPractice</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+5"/>
        <source>Yours is another shortest path; Hilight Path draws the one that its fixed neighbour order picks first.</source>
        <translation>Ihrer ist ein anderer kürzester Weg; „Weg zeigen“ zeichnet den, den seine feste Reihenfolge der Nachbarn zuerst wählt.</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+674"/>
        <source>Check my program&apos;s trace</source>
        <translation>Protokoll meines Programms prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traces (*.json);;All files (*)</source>
        <translation>Protokolle (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Next &amp;Exercise</source>
        <translation>Nächste &amp;Aufgabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New &amp;Exercise</source>
        <translation>Neue &amp;Aufgabe</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+6"/>
        <source>A seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Ein Startwert ist eine ganze Zahl von 0 bis 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, seed %2: done. Next Exercise gives seed %3.</source>
        <extracomment>%1 is a difficulty, %2 and %3 seeds, e.g. &quot;Medium, seed 12345: done. Next Exercise gives seed 12346.&quot;</extracomment>
        <translation>%1, Startwert %2: erledigt. „Nächste Aufgabe“ verwendet Startwert %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>On the field: %1, seed %2.</source>
        <extracomment>%1 is a difficulty, %2 the seed that gives this exercise again.</extracomment>
        <translation>Auf dem Feld: %1, Startwert %2.</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="-746"/>
        <source>Exercise</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from the clock</source>
        <translation>aus der Uhrzeit</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+6"/>
        <source>The same seed and difficulty always give the same exercise.</source>
        <translation>Derselbe Startwert und dieselbe Schwierigkeit ergeben immer dieselbe Aufgabe.</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+4"/>
        <source>&amp;Seed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Exercise</source>
        <translation>Neue &amp;Aufgabe</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <location filename="../ui/shell/worksheetdialog.cpp" line="+84"/>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>From the clock</source>
        <translation>Aus der Uhrzeit</translation>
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
        <translation>&amp;Anzahl:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rule:</source>
        <translation>&amp;Regel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Seed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First task page</source>
        <translation>Erste Aufgabenseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its answer page</source>
        <translation>Zugehörige Lösungsseite</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Write…</source>
        <translation>&amp;Erstellen…</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-471"/>
        <source>In edit mode, drag with Edit Walls to paint walls (or, from a wall, to erase them);</source>
        <translation>Ziehen Sie im Bearbeitungsmodus mit „Wände setzen“, um Wände zu zeichnen (oder, von einer Wand aus, um sie zu löschen);</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with Set Start or Set End, release over a cell to place the point there.</source>
        <translation>mit „Start setzen“ oder „Ziel setzen“ lassen Sie über einer Zelle los, um den Punkt dorthin zu setzen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Z undoes an edit; Ctrl+Shift+Z or Ctrl+Y redoes it.</source>
        <translation>Strg+Z macht eine Änderung rückgängig; Strg+Umschalt+Z oder Strg+Y stellt sie wieder her.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+C copies the field as a picture and as text; Ctrl+V pastes a field in edit mode.</source>
        <translation>Strg+C kopiert das Feld als Bild und als Text; Strg+V fügt im Bearbeitungsmodus ein Feld ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In view mode, Ctrl+Z takes back a wave step and Ctrl+Y steps again; a cell&apos;s tooltip</source>
        <translation>Im Ansichtsmodus nimmt Strg+Z einen Wellenschritt zurück, Strg+Y geht wieder vor; der Tooltip einer Zelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>says why it has its number; F3 shows the wave&apos;s tree; hover the queue to find a cell.</source>
        <translation>sagt, warum sie ihre Nummer hat; F3 zeigt den Baum der Welle; zeigen Sie auf die Warteschlange, um eine Zelle zu finden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F2 opens Practice: mark what the next step will number, and Next Step grades it.</source>
        <translation>F2 öffnet „Üben“: Markieren Sie, was der nächste Schritt nummerieren wird, und „Einzelschritt“ bewertet es.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit mode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: Wall</source>
        <translation>Bearbeitungsmodus: Wand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: Start point</source>
        <translation>Bearbeitungsmodus: Startpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: End point</source>
        <translation>Bearbeitungsmodus: Zielpunkt</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>View mode</source>
        <translation>Ansichtsmodus</translation>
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
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>not set</source>
        <extracomment>Where the start or the end is when it lies outside the field.</extracomment>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A field of %1 by %2 cells. Start %3, end %4.</source>
        <extracomment>%1 and %2 are the field&apos;s width and height, %3 and %4 the start&apos;s and end&apos;s cells.</extracomment>
        <translation>Ein Feld mit %1 mal %2 Zellen. Start %3, Ziel %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cursor on %1.</source>
        <extracomment>%1 is what the keyboard&apos;s cell is and why.</extracomment>
        <translation>Cursor auf %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+39"/>
        <source>a wall</source>
        <translation>eine Wand</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+39"/>
        <source>wave number %1</source>
        <translation>Wellennummer %1</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>value %1</source>
        <extracomment>A value a field file gave, which is neither a wall nor a wave number.</extracomment>
        <translation>Wert %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, the start</source>
        <extracomment>Added to what a cell holds.</extracomment>
        <translation>, der Start</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, the end</source>
        <extracomment>Added to what a cell holds.</extracomment>
        <translation>, das Ziel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor on %1: %2.</source>
        <extracomment>%1 is the keyboard&apos;s cell, %2 what it holds.</extracomment>
        <translation>Cursor auf %1: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the start</source>
        <translation>der Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end</source>
        <translation>das Ziel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>from %1</source>
        <extracomment>%1 is the cell whose step numbered this one.</extracomment>
        <translation>von %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not reached yet</source>
        <translation>noch nicht erreicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not reachable</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>value %1, never entered by the wave</source>
        <extracomment>A value a field file gave, which is neither a wall nor a wave number.</extracomment>
        <translation>Wert %1, von der Welle nie betreten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>on the path</source>
        <translation>auf dem Weg</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>your guess</source>
        <translation>Ihr Tipp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>missed</source>
        <translation>übersehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wrong</source>
        <translation>falsch</translation>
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
        <translation>Warteschlange</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cells waiting in the wave&apos;s queue, oldest first: in each column the position, the x and the y of one cell.</source>
        <translation>Die Zellen in der Warteschlange der Welle, älteste zuerst: in jeder Spalte die Position, x und y einer Zelle.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No valid path exists!</source>
        <translation>Es gibt keinen gültigen Weg!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start and/or End points not set</source>
        <translation>Start- und/oder Zielpunkt nicht gesetzt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected error.</source>
        <translation>Unerwarteter Fehler.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../ui/texts/worksheettexts.cpp" line="+17"/>
        <source>Difficulty: %1 · Seed: %2</source>
        <extracomment>Under an exercise&apos;s heading: %1 is the difficulty (&quot;Easy&quot;, &quot;Medium&quot;, &quot;Hard&quot;), %2 the seed that gives the field again, in the Practice window or with --generate.</extracomment>
        <translation>Schwierigkeit: %1 · Startwert: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Difficulty: %1 · Seed: %2 · Rule: %3</source>
        <extracomment>Under an exercise&apos;s heading of a worksheet made by another rule than 8: %1 is the difficulty, %2 the seed, %3 the rule&apos;s name (&quot;4&quot;, &quot;stack&quot;, ...), which is not translated.</extracomment>
        <translation>Schwierigkeit: %1 · Startwert: %2 · Regel: %3</translation>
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
        <translation>%1 markiert den Start %2, %3 das Ziel %4. Graue Zellen sind Wände.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Run the waves from the start and from the end: write in every cell they reach its number, counted from 1 at the start or at the end.</source>
        <translation>1. Lassen Sie die Wellen vom Start und vom Ziel aus laufen: Tragen Sie in jede Zelle, die sie erreichen, ihre Nummer ein, gezählt ab 1 am Start bzw. am Ziel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Run the wave from the start: write its wave number in every cell the wave reaches. The start holds 1.</source>
        <translation>1. Lassen Sie die Welle vom Start aus laufen: Tragen Sie in jede Zelle, die die Welle erreicht, ihre Wellennummer ein. Der Start hat die Nummer 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. List the first ten cells in the order they leave the queue, each as (column, row).</source>
        <translation>2. Notieren Sie die ersten zehn Zellen in der Reihenfolge, in der sie die Warteschlange verlassen, jeweils als (Spalte, Zeile).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Draw a path from the end back to the start, each step to a neighbour holding one less.</source>
        <translation>3. Zeichnen Sie einen Weg vom Ziel zurück zum Start, jeden Schritt zu einem Nachbarn mit einer um 1 kleineren Nummer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. Draw a shortest path from the end back to the start.</source>
        <translation>3. Zeichnen Sie einen kürzesten Weg vom Ziel zurück zum Start.</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Exercise %1</source>
        <extracomment>The heading of an exercise&apos;s task page; %1 is its number.</extracomment>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <extracomment>Where a learner writes their name, at the top of a task page.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S</source>
        <extracomment>The letter that marks the start cell on a task page&apos;s field.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E</source>
        <extracomment>The letter that marks the end cell on a task page&apos;s field.</extracomment>
        <translation>Z</translation>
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
        <translation>Lösungen zu Aufgabe %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The first ten cells taken from the queue:</source>
        <translation>Die ersten zehn aus der Warteschlange genommenen Zellen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The path the program traces, from the start to the end:</source>
        <translation>Der Weg, den das Programm zurückverfolgt, vom Start zum Ziel:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length: %1</source>
        <extracomment>The path&apos;s length: %1 is its number of steps, the cells on it less one.</extracomment>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Wave algorithm worksheet</source>
        <translation>Arbeitsblatt zum Wellenalgorithmus</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Walls: solid black. The start: dark blue, dark grey in print, holding 1. The end: yellow, the palest fill. Cells the wave numbered: light blue, mid grey in print. The path: cells framed in white and black, joined by a line with black edges and a white halo.</source>
        <extracomment>Under an answer page&apos;s field, what its fills and the line mean.</extracomment>
        <translation>Wände: tiefschwarz. Der Start: dunkelblau, im Druck dunkelgrau, mit der Nummer 1. Das Ziel: gelb, die hellste Füllung. Von der Welle nummerierte Zellen: hellblau, im Druck mittelgrau. Der Weg: weiß und schwarz umrahmte Zellen, verbunden durch eine Linie mit schwarzen Rändern und weißem Saum.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the worksheet could not be made.</source>
        <translation>Das Arbeitsblatt konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <location filename="../ui/texts/worksheetdialogtexts.cpp" line="+8"/>
        <source>Written to %1 with seed %2.</source>
        <extracomment>Once the Worksheet dialog has written the file: %1 is the file&apos;s name, %2 the seed, which gives the same worksheet again.</extracomment>
        <translation>Mit Startwert %2 nach %1 geschrieben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason, e.g. &quot;Disk full.&quot;</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelled: no file was written.</source>
        <translation>Abgebrochen: Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Der Startwert ist eine ganze Zahl von 0 bis 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Making the worksheet…</source>
        <translation>Das Arbeitsblatt wird erstellt…</translation>
    </message>
</context>
</TS>
