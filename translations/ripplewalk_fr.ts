<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <location filename="../ui/shell/about.cpp" line="+14"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+493"/>
        <source>Ripplewalk algorithm implementation</source>
        <translation>Implémentation de l&apos;algorithme Ripplewalk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written by the Ripplewalk developers</source>
        <translation>Écrit par les développeurs de Ripplewalk</translation>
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
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>: %1</source>
        <extracomment>The end of a report&apos;s line: %1 is a known mistake&apos;s short name.</extracomment>
        <translation>&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: %1, %2</source>
        <extracomment>The end of a report&apos;s line: %1 is a known mistake&apos;s short name, %2 the cells concerned, such as the diagonal neighbours left out.</extracomment>
        <translation>&#xa0;: %1, %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>step %1: took %2, the newest cell in the queue; the wave takes the oldest, %3</source>
        <extracomment>%1 is the step, %2 the cell the trace took, %3 the one the wave takes.</extracomment>
        <translation>étape %1&#xa0;: la trace retire %2, la case la plus récente de la file&#xa0;; l&apos;onde retire la plus ancienne, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: took %2, the second cell in the queue; the wave takes the first, %3</source>
        <translation>étape %1&#xa0;: la trace retire %2, la deuxième case de la file&#xa0;; l&apos;onde retire la première, %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2, the second newest cell in the queue; the wave takes the newest, %3</source>
        <translation>étape %1&#xa0;: la trace retire %2, la deuxième case la plus récente de la file&#xa0;; l&apos;onde retire la plus récente, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: took %2, the waiting cell lowest by its column, then its row; the wave takes the oldest, %3</source>
        <translation>étape %1&#xa0;: la trace retire %2, la case en attente de plus petite colonne, puis de plus petite ligne&#xa0;; l&apos;onde retire la plus ancienne, %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2, the waiting cell lowest by its column, then its row; the wave takes the newest, %3</source>
        <translation>étape %1&#xa0;: la trace retire %2, la case en attente de plus petite colonne, puis de plus petite ligne&#xa0;; l&apos;onde retire la plus récente, %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>step %1: took %2; the wave takes %3, the oldest cell in the queue</source>
        <translation>étape %1&#xa0;: la trace retire %2&#xa0;; l&apos;onde retire %3, la case la plus ancienne de la file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>step %1: took %2; the wave takes %3, the newest cell in the queue</source>
        <translation>étape %1&#xa0;: la trace retire %2&#xa0;; l&apos;onde retire %3, la case la plus récente de la file</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the trace gives the path %1; the wave finds none</source>
        <extracomment>%1 lists the cells of the path the trace gave, from the start to the end.</extracomment>
        <translation>la trace donne le chemin %1&#xa0;; l&apos;onde n&apos;en trouve aucun</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the trace finds no path; the wave traces %1</source>
        <extracomment>%1 lists the cells of the wave&apos;s path, from the start to the end.</extracomment>
        <translation>la trace ne trouve pas de chemin&#xa0;; l&apos;onde trace %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the path %1 is no shortest path; the wave traces %2</source>
        <extracomment>%1 and %2 list the cells of two paths, from the start to the end.</extracomment>
        <translation>le chemin %1 n&apos;est pas un plus court chemin&#xa0;; l&apos;onde trace %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the diagonals forgotten</source>
        <translation>diagonales oubliées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the queue used as a stack</source>
        <translation>file utilisée comme pile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a cell numbered again</source>
        <translation>case numérotée deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a wall numbered</source>
        <translation>mur numéroté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cell taken numbered instead of its neighbours</source>
        <translation>case retirée numérotée au lieu de ses voisins</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the second cell taken instead of the first</source>
        <translation>deuxième case de la file retirée au lieu de la première</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the newest cell taken</source>
        <translation>case la plus récente retirée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the lowest cell taken</source>
        <translation>case aux plus petites coordonnées retirée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a step to a cell that is no neighbour</source>
        <translation>pas vers une case non voisine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a step to any smaller number rather than one less</source>
        <translation>pas vers n&apos;importe quel numéro inférieur au lieu d&apos;un de moins</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path from the start by rising numbers</source>
        <translation>chemin suivi depuis le départ par numéros croissants</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the whole file</source>
        <translation>le fichier entier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not a trace: larger than %1 MB.</source>
        <extracomment>%1 is the largest size read, in megabytes.</extracomment>
        <translation>ce n&apos;est pas une trace&#xa0;: plus de %1&#xa0;Mo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a trace: not JSON: %1 at byte %2.</source>
        <extracomment>%1 is why the JSON parser stopped, %2 the byte where it did.</extracomment>
        <translation>ce n&apos;est pas une trace&#xa0;: JSON non valide&#xa0;: %1 à l&apos;octet %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a JSON object.</source>
        <extracomment>%1 is a place in the file, such as steps[3], or &quot;the whole file&quot;.</extracomment>
        <translation>%1 n&apos;est pas un objet JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is missing.</source>
        <translation>%1 manque.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a list.</source>
        <translation>%1 n&apos;est pas une liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a cell [x, y] of two whole numbers.</source>
        <translation>%1 n&apos;est pas une case [x, y] de deux nombres entiers.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 lies outside the field.</source>
        <translation>%1 est hors de la grille.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a whole number from %2 to %3.</source>
        <extracomment>%1 is a place in the file, %2 and %3 the lowest and highest number allowed.</extracomment>
        <translation>%1 n&apos;est pas un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not &quot;outside&quot;, &quot;wall&quot;, &quot;numbered&quot;, &quot;queued&quot; or &quot;refused&quot;.</source>
        <translation>%1 ne vaut ni &quot;outside&quot;, ni &quot;wall&quot;, ni &quot;numbered&quot;, ni &quot;queued&quot;, ni &quot;refused&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not the field&apos;s, %2: the trace is of another field.</source>
        <extracomment>%1 is &quot;start&quot; or &quot;end&quot;, %2 the field&apos;s cell.</extracomment>
        <translation>%1 n&apos;est pas la case de la grille, %2&#xa0;: la trace est celle d&apos;une autre grille.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 gives %2, but the field&apos;s is %3: the trace is of another field.</source>
        <extracomment>%1 is a place in the file, %2 the size it gives, %3 the field&apos;s.</extracomment>
        <translation>%1 donne %2, mais la grille a %3&#xa0;: la trace est celle d&apos;une autre grille.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not a trace: %1</source>
        <extracomment>%1 says what is wrong where in the file.</extracomment>
        <translation>ce n&apos;est pas une trace&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The trace is right: each of its %1 steps is the wave&apos;s.</source>
        <extracomment>%1 is the number of steps the trace holds.</extracomment>
        <translation>La trace est juste&#xa0;: chacune de ses %1&#xa0;étapes est celle de l&apos;onde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its numbers are the wave&apos;s.</source>
        <translation>Ses numéros sont ceux de l&apos;onde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It finds no path, and there is none.</source>
        <translation>Elle ne trouve pas de chemin, et il n&apos;y en a pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its path is a shortest one.</source>
        <translation>Son chemin est un plus court chemin.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>step 0: queued %1; the wave starts by queuing %2</source>
        <extracomment>%1 lists the cells the trace queued first, %2 those the wave queues.</extracomment>
        <translation>étape 0&#xa0;: la trace met d&apos;abord en file&#xa0;: %1&#xa0;; l&apos;onde commence par mettre en file&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>step %1: took %2, which is not waiting in the queue; the wave takes %3</source>
        <extracomment>%1 is the step, %2 the cell the trace took, %3 the one the wave takes.</extracomment>
        <translation>étape %1&#xa0;: la trace retire %2, qui n&apos;attend pas dans la file&#xa0;; l&apos;onde retire %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>step %1: took %2 and queued %3; the wave queues %4</source>
        <extracomment>%1 is the step, %2 the cell taken, %3 the cells the trace queued, %4 the wave&apos;s.</extracomment>
        <translation>étape %1&#xa0;: la trace retire %2 et met en file&#xa0;: %3&#xa0;; l&apos;onde met en file&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>step %1: queued %2; the wave queues the same cells in its neighbour order, %3</source>
        <translation>étape %1&#xa0;: la trace met en file %2&#xa0;; l&apos;onde met en file les mêmes cases dans son ordre des voisins, %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>step %1: gave %2 the number %3; the wave gives it %4</source>
        <extracomment>%1 is the step, %2 a cell, %3 the number the trace gave it, %4 the wave&apos;s.</extracomment>
        <translation>étape %1&#xa0;: la trace donne à %2 le numéro %3&#xa0;; l&apos;onde lui donne %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>step %1: took %2; the wave is already done there</source>
        <translation>étape %1&#xa0;: la trace retire %2&#xa0;; l&apos;onde est déjà terminée à ce stade</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the trace ends after step %1; the wave goes on and takes %2</source>
        <extracomment>%1 is the last step the trace holds, %2 the cell the wave takes next.</extracomment>
        <translation>la trace s&apos;arrête après l&apos;étape %1&#xa0;; l&apos;onde continue et retire %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the numbers differ at %1: the trace has %2, the wave %3</source>
        <extracomment>%1 is a cell, %2 the number the trace gives it, %3 the wave&apos;s (-1 a wall, 0 a free cell).</extracomment>
        <translation>les numéros diffèrent en %1&#xa0;: la trace a %2, l&apos;onde %3</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+39"/>
        <source>Classroom</source>
        <translation>Vue classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classroom field</source>
        <translation>Grille de la vue classe</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+133"/>
        <source>Cursor on %1.</source>
        <extracomment>%1 is what the keyboard&apos;s cell is, e.g. &quot;(5, 3): wave number 4, from (4, 2)&quot;.</extracomment>
        <translation>Curseur sur %1.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Edit mode: the field as it is being edited</source>
        <translation>Mode édition&#xa0;: la grille en cours de modification</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No wave yet: Space takes the first step, Enter runs the wave</source>
        <translation>Aucune onde pour l&apos;instant&#xa0;: Espace fait la première étape, Entrée propage l&apos;onde</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Step %1 of %2 · wave number %3 · %4</source>
        <extracomment>%1 the step the run stands at, %2 the last step of the whole run, %3 the number of the cell the step took, %4 how many cells wait, e.g. &quot;7 cells waiting&quot;.</extracomment>
        <translation>Étape %1 sur %2 · numéro d&apos;onde %3 · %4</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Step %1 of %2 · the queue is empty: the wave is done</source>
        <extracomment>%1 the step the run stands at, %2 the last step of the whole run.</extracomment>
        <translation>Étape %1 sur %2 · la file est vide&#xa0;: l&apos;onde est terminée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no cell waiting</source>
        <translation>aucune case en attente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 cell waiting</source>
        <translation>1&#xa0;case en attente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cells waiting</source>
        <translation>%1&#xa0;cases en attente</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · P: pseudo-code · F5: close</source>
        <translation>Espace : Pas à pas · Entrée : Propager · Début : retour à l&apos;initialisation · Fin : jusqu&apos;à la fin · + − ou molette : zoom · glisser : déplacer · F : ajuster · F11 : plein écran · P : pseudo-code · F5 : fermer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rule %1 · %2</source>
        <extracomment>%1 is a rule&apos;s short name, e.g. &quot;4&quot;, %2 the line of what the run stands at.</extracomment>
        <translation>Règle %1 · %2</translation>
    </message>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+1"/>
        <source>Queue, oldest first:</source>
        <translation>File, la plus ancienne d&apos;abord&#xa0;:</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-13"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>taken %1</source>
        <extracomment>The cell the last step took from the queue, e.g. &quot;taken (3, 2)&quot;.</extracomment>
        <translation>retirée %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>… and %1 more</source>
        <extracomment>The waiting cells beyond those listed.</extracomment>
        <translation>… et %1 autres</translation>
    </message>
    <message>
        <location filename="../ui/companions/classroomwindow.cpp" line="+1"/>
        <source>Pseudo-code</source>
        <translation>Pseudo-code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wall</source>
        <translation>mur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>numbered by the wave</source>
        <translation>numérotée par l&apos;onde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end</source>
        <translation>arrivée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>path</source>
        <translation>chemin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cell just taken</source>
        <translation>case qui vient d&apos;être retirée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cells just numbered</source>
        <translation>cases qui viennent d&apos;être numérotées</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+4"/>
        <source>The clipboard did not answer.</source>
        <translation>Le presse-papiers n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/commandline.cpp" line="+737"/>
        <source>ripplewalk [options] [FILE]</source>
        <translation>ripplewalk [options] [FILE]</translation>
    </message>
    <message>
        <location line="-320"/>
        <source>--generate needs a folder.</source>
        <translation>--generate attend un dossier.</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>--count needs a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--count attend un nombre entier de 1 à %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--difficulty is easy, medium or hard, not &apos;%1&apos;.</source>
        <translation>--difficulty vaut easy, medium ou hard, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--seed needs a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.</source>
        <translation>--seed attend un nombre entier de 0 à 18446744073709551615, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--seed %1 with --count %2 would need seeds past 18446744073709551615.</source>
        <extracomment>%1 is the seed given, %2 the count of exercises.</extracomment>
        <translation>--seed %1 avec --count %2 demanderait des graines au-delà de 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>--worksheet writes a .pdf file, not &apos;%1&apos;.</source>
        <translation>--worksheet écrit un fichier .pdf, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--paper is a4 or letter, not &apos;%1&apos;.</source>
        <translation>--paper vaut a4 ou letter, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--title needs a text.</source>
        <translation>--title attend un texte.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>With --export, --animate or --compare: the picture&apos;s scale, 0.5 to 8 (1: %1 x %2 pixels; for --compare, a slide of %3 x %4).</source>
        <translation>Avec --export, --animate ou --compare&#xa0;: l&apos;échelle de l&apos;image (1&#xa0;: %1 x %2 pixels&#xa0;; pour --compare, une diapositive de %3 x %4), de 0.5 à 8.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>With --export or --animate: draw the Classroom window&apos;s readable look: large centred numbers, colours that survive grey print, column and row numbers; with --step or --animate, the step&apos;s rings.</source>
        <translation>Avec --export ou --animate&#xa0;: dessine l&apos;aspect lisible de la fenêtre Vue classe&#xa0;: grands numéros centrés, couleurs qui résistent à l&apos;impression en gris, numéros de colonnes et de lignes&#xa0;; avec --step ou --animate, les anneaux de l&apos;étape.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --animate only.</source>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --animate.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw the run over FILE frame by frame, as --export --step draws each step, without a window, to OUT: an animated .gif, an .mp4 video or a .pdf with a page per frame. The field as opened comes first, the path last.</source>
        <translation>Dessine le déroulement sur FILE image par image, comme --export --step dessine chaque étape, sans fenêtre, dans OUT&#xa0;: un .gif animé, une vidéo .mp4 ou un .pdf avec une page par image. La grille telle qu&apos;elle a été ouverte vient en premier, le chemin en dernier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --animate: a frame per step (step, when not given) or per wave number (wave).</source>
        <translation>Avec --animate&#xa0;: une image par étape (step, par défaut) ou par numéro d&apos;onde (wave).</translation>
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
        <translation>Avec --animate&#xa0;: commence à l&apos;étape N du déroulement (0&#xa0;: le départ numéroté) au lieu de la grille telle qu&apos;elle a été ouverte.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --animate: end at step M of the run instead of the path.</source>
        <translation>Avec --animate&#xa0;: s&apos;arrête à l&apos;étape M du déroulement au lieu du chemin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --animate: how long a frame stays up, %1 to %2 milliseconds (400 when not given); the first and the last stay four times as long.</source>
        <translation>Avec --animate&#xa0;: la durée d&apos;affichage d&apos;une image, de %1 à %2 millisecondes (400 par défaut)&#xa0;; la première et la dernière restent affichées quatre fois plus longtemps.</translation>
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
        <translation>Regardez l&apos;algorithme de propagation d&apos;onde trouver le plus court chemin
sur une grille. Les options propres à Qt, comme -platform et -style,
sont aussi acceptées.</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <location line="-348"/>
        <source>Run the wave over FILE to its end without a window and print the numbered field and the path.</source>
        <translation>Propage l&apos;onde sur FILE jusqu&apos;au bout, sans fenêtre, et affiche la grille numérotée et le chemin.</translation>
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
Exemples&#xa0;:
  ripplewalk maze.field
      Ouvre la fenêtre avec la grille de maze.field.
  ripplewalk --solve maze.field
      Affiche la grille numérotée et le chemin&#xa0;; --json les donne en JSON.
  ripplewalk --export wave.png --step 5 --scale 2 maze.field
      Dessine la grille après l&apos;initialisation et 5 étapes, en taille double.
  ripplewalk --generate class --count 20 --difficulty hard --seed 12345
      Écrit 20 grilles d&apos;exercice difficiles dans le dossier class.
  ripplewalk --worksheet class.pdf --count 20 --difficulty hard --seed 12345
      Écrit les mêmes 20 exercices en PDF à imprimer&#xa0;: énoncés, puis corrigés.
  ripplewalk --check-trace mine.json maze.field
      Vérifie étape par étape l&apos;onde affichée par votre propre programme, dans
      le JSON de --solve --json --steps, et nomme la première différence et
      l&apos;erreur classique à laquelle elle correspond.

--solve et --export n&apos;ont pas besoin d&apos;écran. Ils renvoient 0 en cas de réussite
(--solve&#xa0;: un chemin a été trouvé), 1 s&apos;il n&apos;y a pas de chemin (--solve, et
--export avec --run), et 2 si la ligne de commande ou le fichier a été refusé,
si le départ ou l&apos;arrivée est hors de la grille, ou si l&apos;image n&apos;a pas pu être
écrite. --generate renvoie 0 une fois tous les fichiers écrits, et 2 si la ligne
de commande a été refusée ou si le dossier n&apos;a pas pu être écrit&#xa0;; --worksheet
renvoie 0 une fois le PDF écrit, et 2 si la ligne de commande a été refusée ou
si le PDF n&apos;a pas pu être écrit. --check-trace renvoie 0 si la trace est juste,
1 si elle diffère, et 2 si la ligne de commande, la grille ou la trace a été
refusée.
</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>--animate writes a .gif, an .mp4 or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--animate écrit un fichier .gif, .mp4 ou .pdf, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--frames is step or wave, not &apos;%1&apos;.</source>
        <translation>--frames vaut step ou wave, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--from needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--from attend un nombre entier à partir de 0, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--to needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--to attend un nombre entier à partir de 0, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--from %1 comes after --to %2.</source>
        <extracomment>%1 is the first step asked for, %2 the last.</extracomment>
        <translation>--from %1 vient après --to %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--delay needs a whole number of milliseconds from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--delay attend un nombre entier de millisecondes de %1 à %2, pas «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>--check-trace needs a trace file.</source>
        <translation>--check-trace attend un fichier de trace.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>With --solve, --export, --animate, --generate, --worksheet or --check-trace: run the wave by RULE, one of %1 (8 when not given).</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated.</extracomment>
        <translation>Avec --solve, --export, --animate, --generate, --worksheet ou --check-trace&#xa0;: propage l&apos;onde selon la règle RULE, l&apos;une de %1 (8 par défaut).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 goes with --solve, --export, --animate, --generate, --worksheet or --check-trace only.</source>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --solve, --export, --animate, --generate, --worksheet ou --check-trace.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With --solve: print one JSON object instead.</source>
        <translation>Avec --solve&#xa0;: affiche plutôt un seul objet JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --solve: tell every step of the wave and of the path in words, or add them to the JSON as &quot;steps&quot;.</source>
        <translation>Avec --solve&#xa0;: raconte en mots chaque étape de l&apos;onde et du chemin, ou les ajoute au JSON sous &quot;steps&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --export, --animate or --compare only.</source>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --export, --animate ou --compare.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 goes with --export or --animate only.</source>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --export ou --animate.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw the field of FILE as the window&apos;s field view does, without a window, to OUT: a .png, .svg or .pdf file.</source>
        <translation>Dessine la grille de FILE comme la fenêtre l&apos;affiche, sans fenêtre, dans OUT&#xa0;: un fichier .png, .svg ou .pdf.</translation>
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
        <translation>Avec --export&#xa0;: propage d&apos;abord l&apos;onde jusqu&apos;au bout et trace le chemin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --export: show the field after the start and N wave steps, as N + 1 presses of Next Step leave it.</source>
        <translation>Avec --export&#xa0;: montre la grille après l&apos;initialisation et N étapes de l&apos;onde, telle que la laissent N + 1 appuis sur Pas&#xa0;à&#xa0;pas.</translation>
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
        <translation>Écrit de nouvelles grilles d&apos;exercice dans le dossier DIR, tirées d&apos;une graine&#xa0;; les mêmes options écrivent toujours les mêmes fichiers.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>With --generate or --worksheet: how many fields, 1 to 1000 (1 when not given).</source>
        <translation>Avec --generate ou --worksheet&#xa0;: le nombre de grilles, de 1 à 1000 (1 par défaut).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --generate or --worksheet: easy (when not given), medium or hard.</source>
        <translation>Avec --generate ou --worksheet&#xa0;: easy (par défaut), medium ou hard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --generate or --worksheet: the seed of the first field, a whole number from 0 to 18446744073709551615; the next fields take the next seeds. Drawn from the clock and printed when not given.</source>
        <translation>Avec --generate ou --worksheet&#xa0;: la graine de la première grille, un nombre entier de 0 à 18446744073709551615&#xa0;; les grilles suivantes prennent les graines suivantes. Par défaut, tirée de l&apos;horloge et affichée.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>--worksheet cannot be used with --%1.</source>
        <translation>--worksheet ne peut pas être utilisé avec --%1.</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>--%1 goes with --generate or --worksheet only.</source>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --generate ou --worksheet.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>--%1 goes with --worksheet only.</source>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --worksheet.</translation>
    </message>
    <message>
        <location line="+258"/>
        <source>--%1 takes no FILE, but &apos;%2&apos; was given.</source>
        <translation>--%1 ne prend pas de FILE, mais «&#xa0;%2&#xa0;» a été donné.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Usage: %1
       %2
       %3
       %4
       %5
</source>
        <translation>Usage&#xa0;:
  %1
  %2
  %3
  %4
  %5
</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowsystemtexts.cpp" line="+25"/>
        <source>cannot open the window: Qt has no platform &quot;%1&quot;</source>
        <translation>impossible d’ouvrir la fenêtre&#xa0;: Qt n’a pas de plateforme «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot open the window: Qt has no platform &quot;%1&quot; (installed: %2)</source>
        <extracomment>%1 is the platform asked for, %2 those Qt has, as Qt lists them.</extracomment>
        <translation>impossible d’ouvrir la fenêtre&#xa0;: Qt n’a pas de plateforme «&#xa0;%1&#xa0;» (installées&#xa0;: %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot open the window: the window system could not start: %1</source>
        <extracomment>%1 is what Qt said, in English.</extracomment>
        <translation>impossible d’ouvrir la fenêtre&#xa0;: le système de fenêtres n’a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot open the window: Qt&apos;s platform &quot;%1&quot; could not start: %2</source>
        <extracomment>%1 is the platform asked for, such as eglfs; %2 what Qt said, in English.</extracomment>
        <translation>impossible d’ouvrir la fenêtre&#xa0;: la plateforme «&#xa0;%1&#xa0;» de Qt n’a pas pu démarrer&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot open the window: no display could be reached (see DISPLAY and WAYLAND_DISPLAY); --solve and --export need no display</source>
        <translation>impossible d’ouvrir la fenêtre&#xa0;: aucun affichage n’a pu être atteint (voir DISPLAY et WAYLAND_DISPLAY)&#xa0;; --solve et --export n’en ont pas besoin</translation>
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
        <translation>Affiche le programme dans la langue CODE (par exemple de, fr ou zh_CN&#xa0;; en pour l&apos;anglais) au lieu de celle du bureau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location line="-189"/>
        <source>Write the exercises that --generate would make as a PDF for a class to OUT.pdf: a task page for each, then an answer page for each.</source>
        <translation>Écrit dans OUT.pdf, en PDF pour une classe, les exercices que ferait --generate&#xa0;: une page d&apos;énoncé pour chacun, puis une page de corrigé pour chacun.</translation>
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
Fenêtres et touches (chaque touche affiche ou masque sa fenêtre, partout) :
  F2  Entraînement : marquer les cases que numérote l&apos;étape suivante ; l&apos;étape
      note les marques.
  F3  L&apos;arbre de l&apos;onde, dessiné dans la grille.
  F4  Étapes : l&apos;algorithme en pseudo-code et en mots ; Ctrl++, Ctrl+- et Ctrl+0
      les agrandissent et les réduisent.
  F5  Vue classe : la grille en grand pour un projecteur. Espace : Pas à pas,
      Entrée : Propager, Début et Fin : à l&apos;initialisation et à la fin,
      + et - : zoom, F : ajuster, P : le pseudo-code, F11 : plein écran.
  F6  Comparer : la grille selon deux à quatre règles côte à côte, avec les
      touches de la Vue classe sauf P.
</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>--rule takes one of %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated; %2 is the name given.</extracomment>
        <translation>--rule vaut l&apos;une de %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>--compare writes a .png, an .svg or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--compare écrit un fichier .png, .svg ou .pdf, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--compare needs --rules.</source>
        <translation>--compare attend --rules.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--rules takes names from %1, not &apos;%2&apos;.</source>
        <extracomment>%1 lists the rules&apos; names, which are not translated; %2 is the name given.</extracomment>
        <translation>--rules prend des noms parmi %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--rules names two to four rules separated by commas, not &apos;%1&apos;.</source>
        <translation>--rules nomme de deux à quatre règles séparées par des virgules, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>RULE</source>
        <translation>RULE</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>--%1 goes with --export or --compare only.</source>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --export ou --compare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw FILE run by several rules side by side for a slide, without a window, to OUT: a .png, .svg or .pdf file, each pane with its figures.</source>
        <translation>Dessine FILE déroulé selon plusieurs règles côte à côte pour une diapositive, sans fenêtre, dans OUT&#xa0;: un fichier .png, .svg ou .pdf, chaque panneau avec ses chiffres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --compare: the panes&apos; rules, two to four rule names separated by commas; the cells where a pane&apos;s numbers differ from the first pane&apos;s are marked.</source>
        <translation>Avec --compare&#xa0;: les règles des panneaux, de deux à quatre noms de règles séparés par des virgules&#xa0;; les cases où les numéros d&apos;un panneau diffèrent de ceux du premier sont marquées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>R1,R2</source>
        <translation>R1,R2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--%1 goes with --compare only.</source>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --compare.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OUT.pdf</source>
        <translation>OUT.pdf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With --worksheet: the paper, a4 (when not given) or letter.</source>
        <translation>Avec --worksheet&#xa0;: le format du papier, a4 (par défaut) ou letter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --worksheet: the title over every page.</source>
        <translation>Avec --worksheet&#xa0;: le titre en haut de chaque page.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check TRACE.json, a wave that your own program printed in the JSON of --solve --json --steps, against the wave over FILE: the first step that differs and the known mistake it matches.</source>
        <translation>Vérifie TRACE.json, une onde que votre propre programme a affichée dans le JSON de --solve --json --steps, en la comparant à l&apos;onde sur FILE&#xa0;: la première étape qui diffère et l&apos;erreur classique à laquelle elle correspond.</translation>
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
        <translation>--compare ne peut pas être utilisé avec --%1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] [--delay MS] [--scale F] [--classroom] FILE</source>
        <translation>ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] [--to M] [--delay MS] [--scale F] [--classroom] FILE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--animate cannot be used with --%1.</source>
        <translation>--animate ne peut pas être utilisé avec --%1.</translation>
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
        <translation>--check-trace ne peut pas être utilisé avec --%1.</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A field file: opened once the window is shown, or solved or drawn.</source>
        <translation>Un fichier de grille&#xa0;: ouvert une fois la fenêtre affichée, ou bien résolu ou dessiné.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--language takes one of %1, not &apos;%2&apos;.</source>
        <translation>--language vaut l&apos;une de %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one FILE can be opened; %1 were given: &apos;%2&apos;.</source>
        <translation>Un seul FILE peut être ouvert&#xa0;; %1 ont été donnés&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;, &apos;</source>
        <translation>&#xa0;», «&#xa0;</translation>
    </message>
    <message>
        <location line="-329"/>
        <source>--solve and --export cannot be used together.</source>
        <translation>--solve et --export ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>--json goes with --solve only.</source>
        <translation>--json ne s&apos;emploie qu&apos;avec --solve.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--steps goes with --solve only.</source>
        <translation>--steps ne s&apos;emploie qu&apos;avec --solve.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 goes with --export only.</source>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --export.</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>--%1 was given more than once.</source>
        <translation>--%1 a été donné plus d&apos;une fois.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>--generate cannot be used with --%1.</source>
        <translation>--generate ne peut pas être utilisé avec --%1.</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+13"/>
        <source>--run and --step cannot be used together.</source>
        <translation>--run et --step ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>--%1 needs a FILE.</source>
        <translation>--%1 attend un FILE.</translation>
    </message>
    <message>
        <location line="-655"/>
        <source>--export writes a .png, an .svg or a .pdf file, not &apos;%1&apos;.</source>
        <translation>--export écrit un fichier .png, .svg ou .pdf, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--step needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--step attend un nombre entier à partir de 0, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>--scale needs a number from 0.5 to 8, not &apos;%1&apos;.</source>
        <translation>--scale attend un nombre de 0.5 à 8, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+839"/>
        <source>
Usage: </source>
        <translation>
Usage&#xa0;: </translation>
    </message>
    <message>
        <location filename="../cli/headless.cpp" line="+103"/>
        <source>seed: %1</source>
        <extracomment>The seed drawn from the clock, printed before the files&apos; names or once the worksheet is written.</extracomment>
        <translation>graine&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>cannot make the folder.</source>
        <translation>impossible de créer le dossier.</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <location filename="../ui/companions/comparewindow.cpp" line="+31"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panes:</source>
        <translation>Panneaux&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compared fields</source>
        <translation>Grilles comparées</translation>
    </message>
    <message>
        <location filename="../ui/texts/comparetexts.cpp" line="+20"/>
        <location line="+6"/>
        <source>%1 of %2</source>
        <extracomment>A figure so far of the same figure at the end of the run, e.g. &quot;12 of 40&quot;.
----------
A figure the run has none of yet.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>path %1</source>
        <translation>chemin %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path</source>
        <translation>pas de chemin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · steps %2 · cells numbered %3 · longest queue %4 · end&apos;s number %5 · %6</source>
        <extracomment>Under a pane: %1 the rule, then the figures: steps, cells numbered, the longest queue, the end&apos;s number, and %6 the path (&quot;path 12 of 15&quot; or &quot;no path&quot;).</extracomment>
        <translation>%1 · étapes %2 · cases numérotées %3 · file la plus longue %4 · numéro de l&apos;arrivée %5 · %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rule of pane %1</source>
        <extracomment>A screen reader&apos;s name of the rule choice of a pane, e.g. &quot;Rule of pane 2&quot;.</extracomment>
        <translation>Règle du panneau %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pane 1: %1, the program&apos;s rule</source>
        <extracomment>The first pane&apos;s rule, which cannot be changed, e.g. &quot;Pane 1: 8, the program&apos;s rule&quot;.</extracomment>
        <translation>Panneau 1&#xa0;: %1, la règle du programme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hatched corners: the number differs from the first pane&apos;s. Underlined: numbered by the wave from the end. “12 of 40”: 12 so far, 40 at the end of the run.</source>
        <translation>Coins hachurés&#xa0;: le numéro diffère de celui du premier panneau. Souligné&#xa0;: numéroté par l&apos;onde partie de l&apos;arrivée. «&#xa0;12 sur 40&#xa0;»&#xa0;: 12 jusqu&apos;ici, 40 à la fin du déroulement.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Space: Next Step · Enter: Process Wave · Home: back to the seeding · End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · Ctrl+C: copy · F6: close</source>
        <translation>Espace&#xa0;: Pas&#xa0;à&#xa0;pas · Entrée&#xa0;: Propager · Début&#xa0;: retour à l&apos;initialisation · Fin&#xa0;: jusqu&apos;à la fin · + − ou molette&#xa0;: zoom · glisser&#xa0;: déplacer · F&#xa0;: ajuster · F11&#xa0;: plein écran · Ctrl+C&#xa0;: copier · F6&#xa0;: fermer</translation>
    </message>
</context>
<context>
    <name>ExportAnimationDialog</name>
    <message>
        <location filename="../cli/exportdialog.cpp" line="+331"/>
        <source>Animated GIF</source>
        <translation>GIF animé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP4 video</source>
        <translation>Vidéo MP4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF, a page per frame</source>
        <translation>PDF, une page par image</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+165"/>
        <source>Export Animation</source>
        <translation>Exporter l&apos;animation</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>One per step</source>
        <translation>Une par étape</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One per wave number</source>
        <translation>Une par numéro d&apos;onde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>First frame</source>
        <translation>Première image</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Format:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Look:</source>
        <translation>&amp;Aspect&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;rames:</source>
        <translation>&amp;Images&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delay:</source>
        <translation>&amp;Délai&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;cale:</source>
        <translation>É&amp;chelle&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="+29"/>
        <source>Writing the animation…</source>
        <translation>Écriture de l&apos;animation…</translation>
    </message>
</context>
<context>
    <name>ExportPictureDialog</name>
    <message>
        <location filename="../cli/exportdialog.cpp" line="-485"/>
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing</source>
        <translation>Dessin SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+467"/>
        <source>Export Picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+265"/>
        <source>As in the window</source>
        <translation>Comme dans la fenêtre</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+265"/>
        <source>Classroom, readable</source>
        <translation>Vue classe, lisible</translation>
    </message>
    <message>
        <location line="-262"/>
        <source>As shown &amp;now</source>
        <translation>Tel qu&apos;affiché &amp;maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After s&amp;tep</source>
        <translation>Après l&apos;é&amp;tape</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;whole run with its path</source>
        <translation>Tout le &amp;déroulement avec son chemin</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Format:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Look:</source>
        <translation>&amp;Aspect&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shows:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;cale:</source>
        <translation>É&amp;chelle&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="-17"/>
        <source>The picture as it will be written, made smaller to fit.</source>
        <translation>L&apos;image telle qu&apos;elle sera écrite, réduite pour tenir dans l&apos;aperçu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be written to %1. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason, a sentence of its own.</extracomment>
        <translation>L&apos;image n&apos;a pas pu être écrite dans %1. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>of %1</source>
        <extracomment>%1 is the number of the run&apos;s last step.</extracomment>
        <translation>sur %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 × %2 pixels</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>%1 × %2&#xa0;pixels</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-447"/>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid numeric input</source>
        <translation>Valeur numérique non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large to be a field file</source>
        <translation>Fichier trop grand pour être un fichier de grille</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I/O error %1</source>
        <extracomment>A file error without words of its own; %1 is its number.</extracomment>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <location filename="../cli/headless.cpp" line="-17"/>
        <source>Ripplewalk field</source>
        <extracomment>The title of an exported SVG drawing.</extracomment>
        <translation>Grille Ripplewalk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the picture could not be made.</source>
        <translation>l&apos;image n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written, such as &quot;Disk full.&quot;</extracomment>
        <translation>impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the animation could not be made.</source>
        <translation>l&apos;animation n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frame %1 of %2</source>
        <extracomment>%1 frames of %2 have been drawn and written.</extracomment>
        <translation>image %1 sur %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(%1, %2) holds %3 from the file, not a number the wave gave; the path cannot be traced through it.</source>
        <extracomment>%1 and %2 are the cell&apos;s column and row, %3 the number the field file put there.</extracomment>
        <translation>(%1, %2) contient %3, venu du fichier et non donné par l&apos;onde&#xa0;; le chemin ne peut pas y passer.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>path:</source>
        <extracomment>Before the cells of the path, from the start to the end, each as &quot;(x, y)&quot;.</extracomment>
        <translation>chemin&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>length: %1</source>
        <extracomment>After the path: %1 is its number of steps.</extracomment>
        <translation>longueur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is why, such as &quot;Disk full.&quot;</extracomment>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LessonMenu</name>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="+58"/>
        <source>&amp;Maze</source>
        <translation>&amp;Labyrinthe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Spiral</source>
        <translation>&amp;Spirale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rooms and doors</source>
        <translation>&amp;Pièces et portes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Two equal paths</source>
        <translation>&amp;Deux chemins égaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Diagonal between walls</source>
        <translation>Dia&amp;gonale entre deux murs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Unreachable end</source>
        <translation>&amp;Arrivée inaccessible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Largest open field</source>
        <translation>Plus grande grille &amp;ouverte</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>&amp;Lesson</source>
        <translation>&amp;Leçon</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tree</source>
        <translation>A&amp;rbre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Steps</source>
        <translation>É&amp;tapes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Classroom</source>
        <translation>&amp;Vue classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co&amp;mpare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Examples</source>
        <translation>E&amp;xemples</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export P&amp;icture…</source>
        <translation>Exporter l&apos;&amp;image…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export &amp;Animation…</source>
        <translation>Exporter l&apos;&amp;animation…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Worksheet…</source>
        <translation>&amp;Fiche d&apos;exercices…</translation>
    </message>
    <message>
        <location filename="../ui/texts/lessontexts.cpp" line="-27"/>
        <source>No example fields were found in %1.</source>
        <extracomment>%1 is a folder&apos;s name.</extracomment>
        <translation>Aucune grille d&apos;exemple n&apos;a été trouvée dans %1.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="-245"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Field</source>
        <translation>Grille</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pathfinding Controls</source>
        <translation>Calcul du chemin</translation>
    </message>
    <message>
        <location filename="../ui/session/runcontrol.cpp" line="+7"/>
        <location filename="../ui/shell/mainlayout.cpp" line="+3"/>
        <source>Process Wave</source>
        <translation>Propager</translation>
    </message>
    <message>
        <location filename="../ui/shell/mainlayout.cpp" line="+1"/>
        <source>Interval:</source>
        <translation>Délai&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hilight Path</source>
        <translation>Voir chemin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Contorls:</source>
        <translation>Édition&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toggle Edit Mode</source>
        <translation>Mode édition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Walls</source>
        <translation>Éditer les murs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Field</source>
        <translation>Vider la grille</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Start</source>
        <translation>Placer départ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set End</source>
        <translation>Placer arrivée</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <location filename="../ui/session/runcontrol.cpp" line="+1"/>
        <source>Pause Wave</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+40"/>
        <source>Ripplewalk algorithm</source>
        <translation>Algorithme Ripplewalk</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+206"/>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Practice field</source>
        <translation>Grille d&apos;entraînement</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ask &amp;why now and then</source>
        <translation>Demander &amp;pourquoi de temps en temps</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Why?</source>
        <translation>Pourquoi&#xa0;?</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Check my program&apos;s t&amp;race…</source>
        <translation>Vérifier la &amp;trace de mon programme…</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+200"/>
        <source>Cells &amp;numbered next</source>
        <translation>Cases &amp;numérotées ensuite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cell &amp;taken next</source>
        <translation>Case &amp;retirée ensuite</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="-32"/>
        <source>C&amp;lear Score</source>
        <translation>E&amp;ffacer le score</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-220"/>
        <source>%1: %2 answered, %3 without a mistake; %4 right, %5 missed, %6 wrong.</source>
        <extracomment>A line of the practice score: %1 is &quot;This run&quot; or &quot;All runs&quot;, then counts of answers.</extracomment>
        <translation>%1&#xa0;: réponses %2, sans faute %3&#xa0;; cases justes %4, oubliées %5, fausses %6.</translation>
    </message>
    <message>
        <location line="+229"/>
        <source>Practice works in view mode: press Toggle Edit Mode to go on.</source>
        <translation>L&apos;entraînement se fait en mode affichage&#xa0;: appuyez sur Mode édition pour continuer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wave is running, so marks would be overtaken: pause it, or let it finish, to make guesses.</source>
        <translation>L&apos;onde est en cours et dépasserait vos marques&#xa0;: mettez-la en pause, ou laissez-la finir, pour répondre.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mark the cells of the shortest path between the start and the end, then press Hilight Path.</source>
        <translation>Marquez les cases du plus court chemin entre le départ et l&apos;arrivée, puis appuyez sur Voir chemin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark the cell that the first press of Next Step puts in the queue, then press Next Step.</source>
        <translation>Marquez la case que le premier appui sur Pas&#xa0;à&#xa0;pas met dans la file, puis appuyez sur Pas&#xa0;à&#xa0;pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark the one cell the next step takes from the queue, then press Next Step or Ctrl+Y.</source>
        <translation>Marquez la seule case que la prochaine étape retire de la file, puis appuyez sur Pas&#xa0;à&#xa0;pas ou Ctrl+Y.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mark the cell that the first press of Next Step numbers, then press Next Step.</source>
        <translation>Marquez la case que numérote le premier appui sur Pas&#xa0;à&#xa0;pas, puis appuyez sur Pas&#xa0;à&#xa0;pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark every cell the next step numbers (none, if it numbers none), then press Next Step or Ctrl+Y.</source>
        <translation>Marquez chaque case que numérote la prochaine étape (aucune, si elle n&apos;en numérote aucune), puis appuyez sur Pas&#xa0;à&#xa0;pas ou Ctrl+Y.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click a cell, or press Space on it, to mark or unmark it.</source>
        <translation>Cliquez sur une case, ou appuyez sur Espace dessus, pour la marquer ou la démarquer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 of %2 cells, %3 wrong.</source>
        <extracomment>How an answer went: %1 cells guessed right of %2 asked, %3 guesses wrong.</extracomment>
        <translation>justes %1 sur %2, fausses %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seeding:</source>
        <translation>Initialisation&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first press puts the start in the queue; the next one takes it.</source>
        <translation>Le premier appui met le départ dans la file&#xa0;; le suivant l&apos;en retire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first press numbers the start 1 and puts it in the queue.</source>
        <translation>Le premier appui numérote le départ 1 et le met dans la file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step %1:</source>
        <extracomment>%1 is the wave step&apos;s number.</extracomment>
        <translation>Étape %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wave takes the oldest cell, the first in the queue: %1.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>L&apos;onde retire la case la plus ancienne, la première de la file&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It took %1 from the queue, which had no free neighbour left.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>%1 sort de la file, mais n&apos;a plus aucun voisin libre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It took %1 from the queue and numbered its free neighbours.</source>
        <extracomment>%1 is the cell the step took.</extracomment>
        <translation>%1 sort de la file et ses voisins libres sont numérotés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last step:</source>
        <translation>Dernière étape&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The queue was empty, so the wave is done.</source>
        <translation>La file était vide, l&apos;onde est donc terminée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From the end it goes to a neighbour holding one less; of equal ones, the first in the order left, up, down, right.</source>
        <translation>Depuis l&apos;arrivée, il va vers un voisin qui contient un de moins&#xa0;; entre voisins égaux, le premier dans l&apos;ordre gauche, haut, bas, droite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From the end it goes to a neighbour holding one less; of equal ones, the column to the left comes first, then the upper cell.</source>
        <translation>Depuis l&apos;arrivée, il va vers un voisin qui contient un de moins&#xa0;; entre voisins égaux, la colonne de gauche passe d&apos;abord, puis la case du haut.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The wave never reached the end, so there is no path.</source>
        <translation>L&apos;onde n&apos;a jamais atteint l&apos;arrivée, il n&apos;y a donc pas de chemin.</translation>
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
        <translation>Vos marques ne forment pas un chemin&#xa0;: aucune case ne se trouve entre le départ et l&apos;arrivée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your marks are no path: %1 holds %2, but the cells between the start and the end hold 2 to %3.</source>
        <extracomment>%1 is a marked cell, %2 its wave number, %3 the end&apos;s wave number less one.</extracomment>
        <translation>Vos marques ne forment pas un chemin&#xa0;: %1 contient %2, mais les cases entre le départ et l&apos;arrivée contiennent les numéros 2 à %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your marks are no path: %1 and %2 both hold %3, and a path passes each number once.</source>
        <extracomment>%1 and %2 are two marked cells, %3 the wave number both hold.</extracomment>
        <translation>Vos marques ne forment pas un chemin&#xa0;: %1 et %2 contiennent toutes deux %3, et un chemin passe une seule fois par chaque numéro.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your marks are no path: none of them holds %1, and a path passes every number from the start&apos;s 1 to the end&apos;s %2.</source>
        <extracomment>%1 is a wave number no mark holds, %2 the end&apos;s wave number.</extracomment>
        <translation>Vos marques ne forment pas un chemin&#xa0;: aucune ne contient %1, et un chemin passe par tous les numéros, du 1 du départ au %2 de l&apos;arrivée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your marks are no path: %1, holding %2, and %3, holding %4, are not neighbours.</source>
        <extracomment>%1 is a cell and %2 its wave number, %3 the cell holding one less and %4 its number; either may be the start or the end.</extracomment>
        <translation>Vos marques ne forment pas un chemin&#xa0;: %1, qui contient %2, et %3, qui contient %4, ne sont pas voisines.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This run</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All runs</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No answer graded yet.</source>
        <translation>Aucune réponse notée pour l&apos;instant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Practice: %1</source>
        <extracomment>What a screen reader hears of the field after the cell; %1 is the last report.</extracomment>
        <translation>Entraînement&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+24"/>
        <source>%1: the main window&apos;s rule.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 8: the eight neighbours, the column to the left first&quot;.</extracomment>
        <translation>%1. C&apos;est la règle de la fenêtre principale.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. The field beside shows its run, step for step with the main window&apos;s; mark your guesses there.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 4: the four side neighbours: left, up, down, right&quot;.</extracomment>
        <translation>%1. La grille d&apos;à côté montre son déroulement, étape par étape avec celui de la fenêtre principale&#xa0;; marquez-y vos réponses.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yours is another shortest path; the field beside draws the one that the %1 rule&apos;s neighbour order picks first.</source>
        <extracomment>%1 is a rule&apos;s short name, e.g. &quot;4&quot;.</extracomment>
        <translation>Le vôtre est un autre plus court chemin&#xa0;; la grille d&apos;à côté trace celui que l&apos;ordre des voisins de la règle %1 choisit en premier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You marked the four side neighbours only: the wave numbers the diagonal ones too.</source>
        <translation>Vous n&apos;avez marqué que les quatre voisins par les côtés&#xa0;: l&apos;onde numérote aussi les voisins en diagonale.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You marked the four side neighbours only: the wave numbers the diagonal ones too, %1.</source>
        <extracomment>%1 lists the diagonal neighbours left out, e.g. &quot;(1, 1) and (3, 3)&quot;.</extracomment>
        <translation>Vous n&apos;avez marqué que les quatre voisins par les côtés&#xa0;: l&apos;onde numérote aussi les voisins en diagonale, %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You marked the neighbours of %1, the newest cell in the queue: the wave takes the oldest, %2, and numbers its neighbours.</source>
        <extracomment>%1 is the newest waiting cell, %2 the oldest, which the wave takes.</extracomment>
        <translation>Vous avez marqué les voisins de %1, la case la plus récente de la file&#xa0;: l&apos;onde retire la plus ancienne, %2, et numérote ses voisins.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You marked the neighbours of %1, the second cell in the queue: the wave takes the first, %2, and numbers its neighbours.</source>
        <extracomment>%1 is the second waiting cell, %2 the first, which the wave takes.</extracomment>
        <translation>Vous avez marqué les voisins de %1, la deuxième case de la file&#xa0;: l&apos;onde retire la première, %2, et numérote ses voisins.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 already holds %2: the wave skips it.</source>
        <extracomment>%1 is a marked cell, %2 the number it holds already.</extracomment>
        <translation>%1 contient déjà %2&#xa0;: l&apos;onde l&apos;ignore.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already hold numbers: the wave skips them.</source>
        <extracomment>%1 lists marked cells that hold numbers already, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>%1 contiennent déjà des numéros&#xa0;: l&apos;onde les ignore.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a wall: the wave never numbers it.</source>
        <extracomment>%1 is a marked wall.</extracomment>
        <translation>%1 est un mur&#xa0;: l&apos;onde ne le numérote jamais.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 are walls: the wave never numbers them.</source>
        <extracomment>%1 lists marked walls, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>%1 sont des murs&#xa0;: l&apos;onde ne les numérote jamais.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You marked %1, the cell the step takes from the queue: it holds %2 already, and the wave numbers its free neighbours, not the cell itself.</source>
        <extracomment>%1 is the cell the step takes from the queue, %2 the number it holds.</extracomment>
        <translation>Vous avez marqué %1, la case que l&apos;étape retire de la file&#xa0;: elle contient déjà %2, et l&apos;onde numérote ses voisins libres, pas la case elle-même.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You marked %1, the newest cell in the queue: the wave takes the oldest, %2.</source>
        <extracomment>%1 is the marked cell, the newest in the queue; %2 the oldest, which the wave takes.</extracomment>
        <translation>Vous avez marqué %1, la case la plus récente de la file&#xa0;: l&apos;onde retire la plus ancienne, %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You marked %1, the waiting cell with the smallest coordinates: the wave takes the oldest in the queue, %2.</source>
        <extracomment>%1 is the marked cell, the waiting one with the smallest column and row; %2 the oldest in the queue, which the wave takes.</extracomment>
        <translation>Vous avez marqué %1, la case en attente aux plus petites coordonnées&#xa0;: l&apos;onde retire la plus ancienne de la file, %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2 are not neighbours: each step of a path goes to a neighbour.</source>
        <extracomment>%1 and %2 are two cells of the marked path, holding numbers one apart.</extracomment>
        <translation>%1 et %2 ne sont pas voisines&#xa0;: chaque pas d&apos;un chemin va vers une case voisine.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From %1, holding %2, your path goes to %3, holding %4: each step goes to a neighbour holding one less.</source>
        <extracomment>%1 is a cell of the path and %2 its number, %3 the cell the marks go to next and %4 its number.</extracomment>
        <translation>Depuis %1, qui contient %2, votre chemin va vers %3, qui contient %4&#xa0;: chaque pas va vers un voisin qui contient un de moins.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You followed rising numbers from the start: %1 lies on no shortest path. Trace from the end, each step to a neighbour holding one less.</source>
        <extracomment>%1 is a marked cell that lies on no shortest path.</extracomment>
        <translation>Vous avez suivi les numéros croissants depuis le départ&#xa0;: %1 ne se trouve sur aucun plus court chemin. Remontez depuis l&apos;arrivée, à chaque pas vers un voisin qui contient un de moins.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You followed rising numbers from the start: %1 lie on no shortest path. Trace from the end, each step to a neighbour holding one less.</source>
        <extracomment>%1 lists marked cells that lie on no shortest path, e.g. &quot;(2, 3) and (4, 1)&quot;.</extracomment>
        <translation>Vous avez suivi les numéros croissants depuis le départ&#xa0;: %1 ne se trouvent sur aucun plus court chemin. Remontez depuis l&apos;arrivée, à chaque pas vers un voisin qui contient un de moins.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>twice</source>
        <translation>deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 times</source>
        <translation>%1&#xa0;fois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2</source>
        <extracomment>One mistake in the score: %1 how often, %2 its short name, e.g. &quot;twice: the diagonals forgotten&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mistakes named: %1.</source>
        <extracomment>The mistakes named in the session, e.g. &quot;twice: the diagonals forgotten; once: a wall numbered&quot;.</extracomment>
        <translation>Erreurs relevées&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Why does %1 get %2?</source>
        <extracomment>%1 is a cell the last step numbered, %2 its number.</extracomment>
        <translation>Pourquoi la case %1 reçoit-elle %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its neighbour %1, which the wave took, holds %2</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the cell the step took, %2 its number.</extracomment>
        <translation>sa voisine %1, que l&apos;onde a retirée, contient %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is %1 cells from the start in a straight line</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the number asked about.</extracomment>
        <translation>elle est à %1&#xa0;cases du départ en ligne droite</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it was number %1 of the cells queued</source>
        <extracomment>A choice of the &quot;Why?&quot; question: %1 is the cell&apos;s place in the order of queuing.</extracomment>
        <translation>elle était au rang %1 des cases mises dans la file</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right. %1</source>
        <extracomment>%1 is the Steps window&apos;s words for the step.</extracomment>
        <translation>Exact. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not that one. %1</source>
        <extracomment>%1 is the Steps window&apos;s words for the step.</extracomment>
        <translation>Pas celle-là. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <comment>a trace file refused</comment>
        <extracomment>%1 is the trace file&apos;s name, %2 why it was refused, e.g. &quot;mine.json: not a trace: …&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../ui/shell/dialogs.cpp" line="+64"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <location filename="../ui/texts/steptext.cpp" line="+28"/>
        <source>%1 is a wall</source>
        <extracomment>%1 is a cell, e.g. &quot;(3, 1)&quot;.</extracomment>
        <translation>%1 est un mur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, which the wave never enters</source>
        <extracomment>A value other than -1 below 0, which a field file gave. %1 is a cell, %2 the value.</extracomment>
        <translation>%1 contient %2, où l&apos;onde n&apos;entre jamais</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds %2 from the other wave: the waves meet here</source>
        <extracomment>Waves from the start and from the end: %1 is a cell the other wave numbered, %2 its number, counted from that wave&apos;s own end.</extracomment>
        <translation>%1 contient %2 de l&apos;autre onde&#xa0;: les ondes se rencontrent ici</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 already holds %2</source>
        <extracomment>%1 is a cell, %2 the number it held before the step.</extracomment>
        <translation>%1 contient déjà %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them in the order left, up, down, right.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its side neighbours holding one less, %4 that number, %5 the first of them in the 4 rule&apos;s order.</extracomment>
        <translation>Depuis %1, qui contient %2, les voisins %3 contiennent %4&#xa0;; le chemin va vers %5, le premier d&apos;entre eux dans l&apos;ordre gauche, haut, bas, droite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them clockwise from the cell above.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that number, %5 the first of them clockwise from the cell above.</extracomment>
        <translation>Depuis %1, qui contient %2, les voisins %3 contiennent %4&#xa0;; le chemin va vers %5, le premier d&apos;entre eux dans le sens horaire à partir de la case du haut.</translation>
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
        <translation>%1 et %2</translation>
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
        <translation>Initialisation&#xa0;: le départ %1 et l&apos;arrivée %2 reçoivent 1 et sont mis dans la file, où ils attendent, le départ en premier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Seeding: the start %1 is the end too; it gets 1 and is put in the queue, and the two waves have met at once.</source>
        <extracomment>Waves from the start and from the end, when they are one cell: %1 is it.</extracomment>
        <translation>Initialisation&#xa0;: le départ %1 est aussi l&apos;arrivée&#xa0;; il reçoit 1 et est mis dans la file, et les deux ondes se sont rencontrées d&apos;emblée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seeding: the start %1 gets 1 and is put in the queue, where it waits alone.</source>
        <extracomment>%1 is the start cell.</extracomment>
        <translation>Initialisation&#xa0;: le départ %1 reçoit 1 et est mis dans la file, où il attend seul.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step %1: the waves have met and every cell of the level they met in has been taken: the run is done, with cells still waiting.</source>
        <extracomment>Waves from the start and from the end have met. %1 is the step&apos;s number.</extracomment>
        <translation>Étape %1&#xa0;: les ondes se sont rencontrées et toutes les cases du niveau où elles se sont rencontrées sont sorties de la file&#xa0;: le déroulement est terminé, même si des cases attendent encore.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1 found the queue empty: the wave is done.</source>
        <extracomment>%1 is the step&apos;s number.</extracomment>
        <translation>Étape %1&#xa0;: la file est vide, l&apos;onde est terminée.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>It numbered no cell</source>
        <translation>Aucune case numérotée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It numbered %1 with %2 and queued it</source>
        <extracomment>%1 is one cell or a list of cells, %2 the number they all got.</extracomment>
        <translation>%1 reçoit %2 et entre dans la file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It numbered %1 with %2 and queued them</source>
        <translation>%1 reçoivent %2 et entrent dans la file</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 lies outside the field</source>
        <extracomment>%1 is one cell or a list of cells beyond the field&apos;s edge.</extracomment>
        <translation>%1 est hors grille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lie outside the field</source>
        <translation>%1 sont hors grille</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step %1 took the newest cell %2, which holds %3, from the queue.</source>
        <extracomment>The first sentence of a step of the stack rule, which takes the cell queued last. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>Étape %1&#xa0;: la case la plus récente, %2, qui contient %3, sort de la file.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 took %2, which holds %3 counted from the end, from the queue.</source>
        <extracomment>Waves from the start and from the end: a cell of the end&apos;s wave. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>Étape %1&#xa0;: %2, qui contient %3 en comptant depuis l&apos;arrivée, sort de la file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step %1 took %2, which holds %3 counted from the start, from the queue.</source>
        <translation>Étape %1&#xa0;: %2, qui contient %3 en comptant depuis le départ, sort de la file.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 took %2, which holds %3, from the queue.</source>
        <extracomment>The first sentence of a step. %1 is the step&apos;s number, %2 the cell taken, %3 its number.</extracomment>
        <translation>Étape %1&#xa0;: %2, qui contient %3, sort de la file.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>; </source>
        <extracomment>Clauses of one sentence, e.g. &quot;It numbered (5, 3) with 4 and queued it; (3, 1) is a wall&quot;.</extracomment>
        <translation>&#xa0;; </translation>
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
        <translation>Les ondes se sont rencontrées&#xa0;: le déroulement retire encore les autres cases en attente qui contiennent %1, puis s&apos;arrête à la rencontre la plus courte.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>From %1, which holds %2, no neighbour holds %3: the path cannot go on.</source>
        <extracomment>%1 is a cell, %2 its number, %3 one less.</extracomment>
        <translation>Depuis %1, qui contient %2, aucun voisin ne contient %3&#xa0;: le chemin ne peut pas continuer.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From %1, which holds %2, the path goes to %3, the only neighbour holding %4.</source>
        <extracomment>%1 is a cell, %2 its number, %3 the neighbour the path goes to, %4 its number.</extracomment>
        <translation>Depuis %1, qui contient %2, le chemin va vers %3, le seul voisin qui contient %4.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>The stack&apos;s numbers are not distances, so this path need not be a shortest one.</source>
        <translation>Les numéros de la pile ne sont pas des distances&#xa0;: ce chemin n&apos;est donc pas forcément un plus court chemin.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Rule %1: the eight neighbours, the column to the left first</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8&quot;, which is not translated.</extracomment>
        <translation>Règle %1&#xa0;: les huit voisins, la colonne de gauche d&apos;abord</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the four side neighbours: left, up, down, right</source>
        <extracomment>A rule in one line; %1 is its name, &quot;4&quot;, which is not translated.</extracomment>
        <translation>Règle %1&#xa0;: les quatre voisins par les côtés&#xa0;: gauche, haut, bas, droite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: eight neighbours, but no diagonal step between two walls</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8-no-squeeze&quot;, which is not translated.</extracomment>
        <translation>Règle %1&#xa0;: huit voisins, mais aucun pas en diagonale entre deux murs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the eight neighbours, clockwise from the cell above</source>
        <extracomment>A rule in one line; %1 is its name, &quot;8-clockwise&quot;, which is not translated.</extracomment>
        <translation>Règle %1&#xa0;: les huit voisins, dans le sens horaire à partir de la case du haut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: waves from the start and from the end until they meet</source>
        <extracomment>A rule in one line; %1 is its name, &quot;bidirectional&quot;, which is not translated.</extracomment>
        <translation>Règle %1&#xa0;: des ondes depuis le départ et depuis l&apos;arrivée jusqu&apos;à leur rencontre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rule %1: the queue used as a stack; its numbers are not distances</source>
        <extracomment>A rule in one line; %1 is its name, &quot;stack&quot;, which is not translated.</extracomment>
        <translation>Règle %1&#xa0;: la file utilisée comme pile&#xa0;; ses numéros ne sont pas des distances</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>From %1, which holds %2, the neighbours %3 hold %4; the path goes to %5, the first of them in the fixed order: the column to the left first, then the upper cell.</source>
        <extracomment>%1 is a cell, %2 its number, %3 its neighbours holding one less, %4 that number, %5 the first of them in the fixed order.</extracomment>
        <translation>Depuis %1, qui contient %2, les voisins %3 contiennent %4&#xa0;; le chemin va vers %5, le premier d&apos;entre eux dans l&apos;ordre fixe&#xa0;: la colonne de gauche d&apos;abord, puis la case du haut.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>%1 is free, but the diagonal step to it passes between two walls, which this rule forbids</source>
        <extracomment>A diagonal neighbour the 8-no-squeeze rule does not let the wave enter. %1 is a cell.</extracomment>
        <translation>%1 est libre, mais le pas en diagonale vers cette case passe entre deux murs, ce que cette règle interdit</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>%1 holds 1: the path has reached the end.</source>
        <extracomment>Follows the last step of the end&apos;s side of a path from both ends. %1 is the end cell.</extracomment>
        <translation>%1 contient 1&#xa0;: le chemin a atteint l&apos;arrivée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds 1: the path has reached the start.</source>
        <translation>%1 contient 1&#xa0;: le chemin a atteint le départ.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path: the waves from the start and from the end never met, so there is no path.</source>
        <translation>Le chemin&#xa0;: les ondes du départ et de l&apos;arrivée ne se sont jamais rencontrées, il n&apos;y a donc pas de chemin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>The path: the end %1 is the start, and the path is that one cell.</source>
        <extracomment>The path of a start that is the end too. %1 is that cell.</extracomment>
        <translation>Le chemin&#xa0;: l&apos;arrivée %1 est aussi le départ, et le chemin se réduit à cette case.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>The waves met between the start %1 and the end %2, which are neighbours: the path is these two cells.</source>
        <extracomment>Waves from the start and from the end, when the start and the end are neighbours. %1 is the start, %2 the end.</extracomment>
        <translation>Les ondes se sont rencontrées entre le départ %1 et l&apos;arrivée %2, qui sont voisins&#xa0;: le chemin se réduit à ces deux cases.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The waves met between %1 and %2: the path goes from %1 back to the start and from %2 back to the end, each time to a neighbour of the same wave holding one less.</source>
        <extracomment>Waves from the start and from the end. %1 is the cell of the start&apos;s wave where they met, %2 its neighbour of the end&apos;s wave.</extracomment>
        <translation>Les ondes se sont rencontrées entre %1 et %2&#xa0;: le chemin remonte de %1 jusqu&apos;au départ et de %2 jusqu&apos;à l&apos;arrivée, à chaque fois vers un voisin de la même onde qui contient un de moins.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The path: the end %1 holds no wave number, so there is no path.</source>
        <extracomment>%1 is the end cell.</extracomment>
        <translation>Le chemin&#xa0;: l&apos;arrivée %1 n&apos;a pas de numéro d&apos;onde, il n&apos;y a donc pas de chemin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The path is traced from the end back to the start, each time to a neighbour holding one less.</source>
        <translation>Le chemin est remonté de l&apos;arrivée jusqu&apos;au départ, à chaque fois vers un voisin qui contient un de moins.</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-347"/>
        <source>number the start 1 and put it in the queue</source>
        <translation>numéroter le départ 1 et le mettre en file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the queue is not empty:</source>
        <translation>tant que la file n&apos;est pas vide&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take the oldest cell from the queue</source>
        <translation>  retirer la plus ancienne case de la file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  for each of its 8 neighbours, in order:</source>
        <translation>  pour ses 8 voisins, dans l&apos;ordre&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it lies outside the field: skip it</source>
        <translation>    s&apos;il est hors de la grille&#xa0;: l&apos;ignorer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it is a wall: skip it</source>
        <translation>    si c&apos;est un mur&#xa0;: l&apos;ignorer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    if it holds a number: skip it</source>
        <translation>    s&apos;il contient un numéro&#xa0;: l&apos;ignorer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    number it one more than the cell</source>
        <translation>    lui donner le numéro de la case + 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    put it at the end of the queue</source>
        <translation>    le mettre en fin de file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the queue is empty: the wave is done</source>
        <translation>la file est vide&#xa0;: l&apos;onde est terminée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trace: begin at the end cell</source>
        <translation>tracer&#xa0;: partir de la case d&apos;arrivée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the cell holds more than 1:</source>
        <translation>tant que la case contient plus de 1&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  go to the first neighbour holding one less</source>
        <translation>  aller au premier voisin ayant un de moins</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1. Practice asks about this run.</source>
        <extracomment>%1 is the rule in one line, e.g. &quot;Rule 4: the four side neighbours: left, up, down, right&quot;.</extracomment>
        <translation>%1. L&apos;entraînement porte sur ce déroulement.</translation>
    </message>
    <message>
        <location filename="../ui/companions/stepswindow.cpp" line="+122"/>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pseudo-code</source>
        <translation>Pseudo-code</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cell taken:</source>
        <translation>Case retirée&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its number:</source>
        <translation>Son numéro&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queue length:</source>
        <translation>Longueur de la file&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oldest entry:</source>
        <translation>Plus ancienne entrée&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Timeline:</source>
        <translation>&amp;Frise chronologique&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timeline</source>
        <translation>Frise chronologique</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="+20"/>
        <source>Every step of the run, from the seeding to the end; moving it steps the run back or forward.</source>
        <translation>Chaque étape du déroulement, de l&apos;initialisation à la fin&#xa0;; la déplacer fait reculer ou avancer le déroulement.</translation>
    </message>
    <message>
        <location filename="../ui/companions/stepswindow.cpp" line="+13"/>
        <source>Pseudo-&amp;code and words</source>
        <translation>Pseudo-&amp;code et texte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Words only</source>
        <translation>&amp;Texte seul</translation>
    </message>
    <message>
        <location filename="../ui/texts/companiontexts.cpp" line="-15"/>
        <source>The steps are told in view mode: press Toggle Edit Mode to go on.</source>
        <translation>Les étapes sont racontées en mode affichage&#xa0;: appuyez sur Mode édition pour continuer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No wave yet: Next Step or Process Wave seeds it, and each step is told here.</source>
        <translation>Aucune onde pour l&apos;instant&#xa0;: Pas&#xa0;à&#xa0;pas ou Propager la lance, et chaque étape est racontée ici.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <translation>néant</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Step %1 of %2; 0 is the seeding.</source>
        <extracomment>%1 is the step the run stands at, %2 the last step of the whole run.</extracomment>
        <translation>Étape %1 sur %2&#xa0;; 0 est l&apos;initialisation.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause the wave to move along the timeline.</source>
        <translation>Mettez l&apos;onde en pause pour parcourir la frise.</translation>
    </message>
    <message>
        <location filename="../ui/texts/steptext.cpp" line="+82"/>
        <source>  for each of its 4 neighbours, in order:</source>
        <translation>  pour ses 4 voisins, dans l&apos;ordre&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  for each neighbour not between two walls:</source>
        <extracomment>The squeeze: a diagonal step between two walls that touch at a corner.</extracomment>
        <translation>  pour chaque voisin non coincé entre deux murs&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  for each of its 8 neighbours, clockwise:</source>
        <translation>  pour ses 8 voisins, dans le sens horaire&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>  take the newest cell from the queue</source>
        <translation>  retirer la plus récente case de la file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>number the start and the end 1, queue both</source>
        <translation>numéroter le départ et l&apos;arrivée 1, les mettre en file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the waves met, or the queue is empty: done</source>
        <translation>ondes rencontrées ou file vide&#xa0;: terminé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>trace: begin where the two waves met</source>
        <translation>tracer&#xa0;: partir de la rencontre des deux ondes</translation>
    </message>
</context>
<context>
    <name>TPractice</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+5"/>
        <source>Yours is another shortest path; Hilight Path draws the one that its fixed neighbour order picks first.</source>
        <translation>Le vôtre est un autre plus court chemin&#xa0;; Voir chemin trace celui que son ordre fixe des voisins choisit en premier.</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+674"/>
        <source>Check my program&apos;s trace</source>
        <translation>Vérifier la trace de mon programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traces (*.json);;All files (*)</source>
        <translation>Traces (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Next &amp;Exercise</source>
        <translation>&amp;Exercice suivant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New &amp;Exercise</source>
        <translation>Nouvel &amp;exercice</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+6"/>
        <source>A seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Une graine est un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, seed %2: done. Next Exercise gives seed %3.</source>
        <extracomment>%1 is a difficulty, %2 and %3 seeds, e.g. &quot;Medium, seed 12345: done. Next Exercise gives seed 12346.&quot;</extracomment>
        <translation>%1, graine %2&#xa0;: terminé. Exercice suivant donne la graine %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>On the field: %1, seed %2.</source>
        <extracomment>%1 is a difficulty, %2 the seed that gives this exercise again.</extracomment>
        <translation>Sur la grille&#xa0;: %1, graine %2.</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="-746"/>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Difficulté&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from the clock</source>
        <translation>tirée de l&apos;horloge</translation>
    </message>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="+6"/>
        <source>The same seed and difficulty always give the same exercise.</source>
        <translation>La même graine et la même difficulté donnent toujours le même exercice.</translation>
    </message>
    <message>
        <location filename="../ui/companions/practicewindow.cpp" line="+4"/>
        <source>&amp;Seed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Exercise</source>
        <translation>Nouvel &amp;exercice</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <location filename="../ui/shell/worksheetdialog.cpp" line="+84"/>
        <source>Worksheet</source>
        <translation>Fiche d&apos;exercices</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>From the clock</source>
        <translation>Tirée de l&apos;horloge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>C&amp;ount:</source>
        <translation>&amp;Nombre&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Difficulté&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rule:</source>
        <translation>&amp;Règle&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Seed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First task page</source>
        <translation>Première page d&apos;énoncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its answer page</source>
        <translation>Sa page de corrigé</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Write…</source>
        <translation>É&amp;crire…</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <location filename="../ui/texts/windowtexts.cpp" line="-471"/>
        <source>In edit mode, drag with Edit Walls to paint walls (or, from a wall, to erase them);</source>
        <translation>En mode édition, faites glisser avec Éditer les murs pour peindre des murs (ou, depuis un mur, pour les effacer)&#xa0;;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with Set Start or Set End, release over a cell to place the point there.</source>
        <translation>avec Placer départ ou Placer arrivée, relâchez sur une case pour y placer le point.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+Z undoes an edit; Ctrl+Shift+Z or Ctrl+Y redoes it.</source>
        <translation>Ctrl+Z annule une modification&#xa0;; Ctrl+Maj+Z ou Ctrl+Y la rétablit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+C copies the field as a picture and as text; Ctrl+V pastes a field in edit mode.</source>
        <translation>Ctrl+C copie la grille en image et en texte&#xa0;; Ctrl+V colle une grille en mode édition.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In view mode, Ctrl+Z takes back a wave step and Ctrl+Y steps again; a cell&apos;s tooltip</source>
        <translation>En mode affichage, Ctrl+Z annule une étape de l&apos;onde et Ctrl+Y la refait&#xa0;; l&apos;infobulle d&apos;une case</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>says why it has its number; F3 shows the wave&apos;s tree; hover the queue to find a cell.</source>
        <translation>explique pourquoi elle a son numéro&#xa0;; F3 montre l&apos;arbre de l&apos;onde&#xa0;; survolez la file pour trouver une case.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F2 opens Practice: mark what the next step will number, and Next Step grades it.</source>
        <translation>F2 ouvre Entraînement&#xa0;: marquez ce que la prochaine étape va numéroter, et Pas&#xa0;à&#xa0;pas corrige.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit mode</source>
        <translation>Mode édition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: Wall</source>
        <translation>Mode édition&#xa0;: mur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: Start point</source>
        <translation>Mode édition&#xa0;: point de départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit mode: End point</source>
        <translation>Mode édition&#xa0;: point d&apos;arrivée</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>View mode</source>
        <translation>Mode affichage</translation>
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
        <translation>Grille</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>not set</source>
        <extracomment>Where the start or the end is when it lies outside the field.</extracomment>
        <translation>hors grille</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A field of %1 by %2 cells. Start %3, end %4.</source>
        <extracomment>%1 and %2 are the field&apos;s width and height, %3 and %4 the start&apos;s and end&apos;s cells.</extracomment>
        <translation>Une grille de %1 sur %2 cases. Départ %3, arrivée %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cursor on %1.</source>
        <extracomment>%1 is what the keyboard&apos;s cell is and why.</extracomment>
        <translation>Curseur sur %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+39"/>
        <source>a wall</source>
        <translation>un mur</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+39"/>
        <source>wave number %1</source>
        <translation>numéro d&apos;onde %1</translation>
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
        <translation>valeur %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, the start</source>
        <extracomment>Added to what a cell holds.</extracomment>
        <translation>, le départ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, the end</source>
        <extracomment>Added to what a cell holds.</extracomment>
        <translation>, l&apos;arrivée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor on %1: %2.</source>
        <extracomment>%1 is the keyboard&apos;s cell, %2 what it holds.</extracomment>
        <translation>Curseur sur %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the start</source>
        <translation>le départ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end</source>
        <translation>l&apos;arrivée</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>from %1</source>
        <extracomment>%1 is the cell whose step numbered this one.</extracomment>
        <translation>depuis %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not reached yet</source>
        <translation>pas encore atteinte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not reachable</source>
        <translation>inaccessible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>value %1, never entered by the wave</source>
        <extracomment>A value a field file gave, which is neither a wall nor a wave number.</extracomment>
        <translation>valeur %1, où l&apos;onde n&apos;entre jamais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>on the path</source>
        <translation>sur le chemin</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>your guess</source>
        <translation>votre réponse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>missed</source>
        <translation>oubliée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <extracomment>A cell explained: %1 is the cell, %2 what it is and why, e.g. &quot;wave number 4, from (4, 2)&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cells waiting in the wave&apos;s queue, oldest first: in each column the position, the x and the y of one cell.</source>
        <translation>Les cases qui attendent dans la file de l&apos;onde, la plus ancienne d&apos;abord&#xa0;: dans chaque colonne, la position, le x et le y d&apos;une case.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No valid path exists!</source>
        <translation>Aucun chemin valide n&apos;existe&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start and/or End points not set</source>
        <translation>Points de départ et/ou d&apos;arrivée non placés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected error.</source>
        <translation>Erreur inattendue.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../ui/texts/worksheettexts.cpp" line="+17"/>
        <source>Difficulty: %1 · Seed: %2</source>
        <extracomment>Under an exercise&apos;s heading: %1 is the difficulty (&quot;Easy&quot;, &quot;Medium&quot;, &quot;Hard&quot;), %2 the seed that gives the field again, in the Practice window or with --generate.</extracomment>
        <translation>Difficulté&#xa0;: %1 · Graine&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Difficulty: %1 · Seed: %2 · Rule: %3</source>
        <extracomment>Under an exercise&apos;s heading of a worksheet made by another rule than 8: %1 is the difficulty, %2 the seed, %3 the rule&apos;s name (&quot;4&quot;, &quot;stack&quot;, ...), which is not translated.</extracomment>
        <translation>Difficulté&#xa0;: %1 · Graine&#xa0;: %2 · Règle&#xa0;: %3</translation>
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
        <translation>%1 marque le départ %2, %3 l&apos;arrivée %4. Les cases grises sont des murs.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tasks</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Run the waves from the start and from the end: write in every cell they reach its number, counted from 1 at the start or at the end.</source>
        <translation>1. Propagez les ondes depuis le départ et depuis l&apos;arrivée&#xa0;: écrivez dans chaque case qu&apos;elles atteignent son numéro, compté à partir de 1 au départ ou à l&apos;arrivée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Run the wave from the start: write its wave number in every cell the wave reaches. The start holds 1.</source>
        <translation>1. Propagez l&apos;onde depuis le départ&#xa0;: écrivez son numéro d&apos;onde dans chaque case que l&apos;onde atteint. Le départ contient 1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. List the first ten cells in the order they leave the queue, each as (column, row).</source>
        <translation>2. Notez les dix premières cases dans l&apos;ordre où elles sortent de la file, chacune sous la forme (colonne, ligne).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Draw a path from the end back to the start, each step to a neighbour holding one less.</source>
        <translation>3. Tracez un chemin en remontant de l&apos;arrivée jusqu&apos;au départ, à chaque pas vers un voisin qui contient un de moins.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. Draw a shortest path from the end back to the start.</source>
        <translation>3. Tracez un plus court chemin en remontant de l&apos;arrivée jusqu&apos;au départ.</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Exercise %1</source>
        <extracomment>The heading of an exercise&apos;s task page; %1 is its number.</extracomment>
        <translation>Exercice %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <extracomment>Where a learner writes their name, at the top of a task page.</extracomment>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S</source>
        <extracomment>The letter that marks the start cell on a task page&apos;s field.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E</source>
        <extracomment>The letter that marks the end cell on a task page&apos;s field.</extracomment>
        <translation>A</translation>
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
        <translation>Corrigé de l&apos;exercice %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The first ten cells taken from the queue:</source>
        <translation>Les dix premières cases retirées de la file&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The path the program traces, from the start to the end:</source>
        <translation>Le chemin que trace le programme, du départ à l&apos;arrivée&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length: %1</source>
        <extracomment>The path&apos;s length: %1 is its number of steps, the cells on it less one.</extracomment>
        <translation>Longueur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Wave algorithm worksheet</source>
        <translation>Propagation d&apos;onde&#xa0;: fiche d&apos;exercices</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Walls: solid black. The start: dark blue, dark grey in print, holding 1. The end: yellow, the palest fill. Cells the wave numbered: light blue, mid grey in print. The path: cells framed in white and black, joined by a line with black edges and a white halo.</source>
        <extracomment>Under an answer page&apos;s field, what its fills and the line mean.</extracomment>
        <translation>Murs : noir plein. Le départ : bleu foncé, gris foncé à l&apos;impression, qui contient 1. L&apos;arrivée : jaune, le remplissage le plus clair. Cases numérotées par l&apos;onde : bleu clair, gris moyen à l&apos;impression. Le chemin : cases encadrées de blanc et de noir, reliées par un trait aux bords noirs avec un halo blanc.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the worksheet could not be made.</source>
        <translation>la fiche d&apos;exercices n&apos;a pas pu être créée.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <location filename="../ui/texts/worksheetdialogtexts.cpp" line="+8"/>
        <source>Written to %1 with seed %2.</source>
        <extracomment>Once the Worksheet dialog has written the file: %1 is the file&apos;s name, %2 the seed, which gives the same worksheet again.</extracomment>
        <translation>Fiche écrite dans %1 avec la graine %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason, e.g. &quot;Disk full.&quot;</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelled: no file was written.</source>
        <translation>Annulé&#xa0;: aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>La graine est un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Making the worksheet…</source>
        <translation>Création de la fiche d&apos;exercices…</translation>
    </message>
</context>
</TS>
