<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Brettbefehl</name>
    <message>
        <source>Sudoku einfügen</source>
        <translation>Paste Sudoku</translation>
    </message>
    <message>
        <source>Sudoku kopieren</source>
        <translation>Copy Sudoku</translation>
    </message>
    <message>
        <source>Lösungen zählen</source>
        <translation>Count solutions</translation>
    </message>
    <message>
        <source>eindeutiges Sudoku</source>
        <translation>Unique Sudoku</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Schwierigkeit bestimmen</source>
        <translation>Rate difficulty</translation>
    </message>
    <message>
        <source>Lösungsweg zeigen</source>
        <translation>Show solving path</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>teuflisch</source>
        <translation>fiendish</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>Rätsel Nr. …</source>
        <translation>Puzzle No. …</translation>
    </message>
    <message>
        <source>Rätsel festhalten</source>
        <translation>Hold puzzle</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Hervorheben</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Spiel öffnen…</source>
        <translation>Open game…</translation>
    </message>
    <message>
        <source>Spiel speichern…</source>
        <translation>Save game…</translation>
    </message>
    <message>
        <source>Nächstes Rätsel</source>
        <translation>Next puzzle</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Herkunft zeigen</source>
        <translation>Show origin</translation>
    </message>
    <message>
        <source>Über %1…</source>
        <translation>About %1…</translation>
    </message>
    <message>
        <source>Notizen ausfüllen</source>
        <translation>Fill in notes</translation>
    </message>
    <message>
        <source>Fehler zeigen</source>
        <translation>Show mistakes</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>wie das System</source>
        <translation>as the system</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>light</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>Spielansicht</source>
        <translation>Play view</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>Datei</name>
    <message>
        <source>keine Zahl von 0 bis %1: „%2“</source>
        <translation>not a number from 0 to %1: “%2”</translation>
    </message>
    <message numerus="yes">
        <source>die Zeile des Bretts hat %n Zeichen statt 81</source>
        <translation>
            <numerusform>the board line has %n character instead of 81</numerusform>
            <numerusform>the board line has %n characters instead of 81</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ ist keine Ziffer und kein Punkt</source>
        <translation>“%1” is neither a digit nor a dot</translation>
    </message>
    <message>
        <source>in Zeile %1, Spalte %2 steht schon eine Ziffer</source>
        <translation>row %1, column %2 already holds a digit</translation>
    </message>
    <message>
        <source>mehr als 81 Notizfelder</source>
        <translation>more than 81 note fields</translation>
    </message>
    <message>
        <source>„%1“ sind keine Notizen (aufsteigende Ziffern oder -)</source>
        <translation>“%1” are no notes (ascending digits or -)</translation>
    </message>
    <message numerus="yes">
        <source>%n Notizfelder statt 81</source>
        <translation>
            <numerusform>%n note field instead of 81</numerusform>
            <numerusform>%n note fields instead of 81</numerusform>
        </translation>
    </message>
    <message>
        <source>ein Feld des Schritts fehlt</source>
        <translation>a cell of the step is missing</translation>
    </message>
    <message>
        <source>„]“ fehlt</source>
        <translation>“]” is missing</translation>
    </message>
    <message>
        <source>die Notizen eines Felds sind keine aufsteigenden Ziffern</source>
        <translation>the notes of a cell are not ascending digits</translation>
    </message>
    <message>
        <source>„j“ oder „n“ erwartet</source>
        <translation>“j” or “n” expected</translation>
    </message>
    <message>
        <source>ein Schritt beginnt mit „j&gt;j“, „j&gt;n“, „n&gt;j“ oder „n&gt;n“</source>
        <translation>a step begins with “j&gt;j”, “j&gt;n”, “n&gt;j” or “n&gt;n”</translation>
    </message>
    <message>
        <source>ein Leerzeichen zwischen den Feldern fehlt</source>
        <translation>a space between the cells is missing</translation>
    </message>
    <message>
        <source>ein Feld des Schritts beginnt mit „zZsS:“ (Zeile und Spalte von 1 bis 9)</source>
        <translation>a cell of the step begins with “zZsS:” (row and column from 1 to 9)</translation>
    </message>
    <message>
        <source>ein Feld steht zweimal im selben Schritt</source>
        <translation>a cell appears twice in the same step</translation>
    </message>
    <message>
        <source>„&gt;“ zwischen vorher und nachher fehlt</source>
        <translation>“&gt;” between before and after is missing</translation>
    </message>
    <message>
        <source>ein Feld des Schritts ändert sich nicht</source>
        <translation>a cell of the step does not change</translation>
    </message>
    <message>
        <source>der Schritt ändert nichts</source>
        <translation>the step changes nothing</translation>
    </message>
    <message>
        <source>der Schritt passt nicht zum Brett</source>
        <translation>the step does not match the board</translation>
    </message>
    <message>
        <source>die erste Zeile ist nicht „%1 %2“</source>
        <translation>the first line is not “%1 %2”</translation>
    </message>
    <message>
        <source>die Datei hat die Version %1; diese Ausgabe des Programms liest Version %2</source>
        <translation>the file has version %1; this release of the program reads version %2</translation>
    </message>
    <message>
        <source>die Datei endet vor der Zeile „ende“</source>
        <translation>the file ends before the line “ende”</translation>
    </message>
    <message>
        <source>hinter „ende“ steht noch etwas</source>
        <translation>there is more after “ende”</translation>
    </message>
    <message>
        <source>„schritt“ oder „ende“ erwartet</source>
        <translation>“schritt” or “ende” expected</translation>
    </message>
    <message>
        <source>mehr Schritte, als „verlauf“ nennt</source>
        <translation>more steps than “verlauf” names</translation>
    </message>
    <message>
        <source>der Schritt ist zu viel für den Verlauf</source>
        <translation>the step is too many for the history</translation>
    </message>
    <message>
        <source>die Zeile „raetsel“ fehlt vor „verlauf“</source>
        <translation>the line “raetsel” is missing before “verlauf”</translation>
    </message>
    <message>
        <source>die Zeile „festgehalten“ fehlt vor „verlauf“</source>
        <translation>the line “festgehalten” is missing before “verlauf”</translation>
    </message>
    <message>
        <source>„verlauf“ nennt die Zahl der Schritte und die der gültigen</source>
        <translation>“verlauf” names the number of steps and the number in force</translation>
    </message>
    <message>
        <source>unbekannte Angabe „%1“</source>
        <translation>unknown entry “%1”</translation>
    </message>
    <message>
        <source>„%1“ steht zweimal in der Datei</source>
        <translation>“%1” appears twice in the file</translation>
    </message>
    <message>
        <source>„festgehalten“ ist „ja“ oder „nein“</source>
        <translation>“festgehalten” is “ja” or “nein”</translation>
    </message>
    <message>
        <source>„rechnerhilfe“ ist „ja“ oder „nein“</source>
        <translation>“rechnerhilfe” is “ja” or “nein”</translation>
    </message>
    <message>
        <source>unbekannte Stufe „%1“</source>
        <translation>unknown level “%1”</translation>
    </message>
    <message>
        <source>die Zeile „verlauf“ fehlt</source>
        <translation>the line “verlauf” is missing</translation>
    </message>
    <message numerus="yes">
        <source>„verlauf“ nennt %n Schritte, die Datei hat %1</source>
        <translation>
            <numerusform>“verlauf” names %n step, the file has %1</numerusform>
            <numerusform>“verlauf” names %n steps, the file has %1</numerusform>
        </translation>
    </message>
    <message>
        <source>die Datei ist keine Textdatei</source>
        <translation>the file is not a text file</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>die Datei enthält kein Sudoku</source>
        <translation>the file holds no Sudoku</translation>
    </message>
    <message>
        <source>die Zeile ist kein Rätsel aus 81 Zeichen</source>
        <translation>the line is not a puzzle of 81 characters</translation>
    </message>
    <message>
        <source>mehr als 9 Reihen</source>
        <translation>more than 9 rows</translation>
    </message>
    <message>
        <source>die Zeile ist keine Reihe aus 9 Feldern</source>
        <translation>the line is not a row of 9 cells</translation>
    </message>
    <message numerus="yes">
        <source>die Datei hat %n Reihen statt 9</source>
        <translation>
            <numerusform>the file has %n row instead of 9</numerusform>
            <numerusform>the file has %n rows instead of 9</numerusform>
        </translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>der Datenträger ist voll</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>die Datei oder ihr Ordner fehlt</source>
        <translation>the file or its folder is missing</translation>
    </message>
    <message>
        <source>ein Teil des Pfads ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>that is a folder</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler des Datenträgers</source>
        <translation>input/output error of the disk</translation>
    </message>
    <message>
        <source>an dieser Stelle steht ein Ordner</source>
        <translation>a folder stands at this place</translation>
    </message>
    <message>
        <source>zu viele symbolische Verknüpfungen im Pfad</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <source>die Datei wird gerade benutzt</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>die Datei wird zu groß</source>
        <translation>the file grows too large</translation>
    </message>
    <message>
        <source>der Name ist nicht erlaubt</source>
        <translation>the name is not allowed</translation>
    </message>
    <message>
        <source>das Gerät ist nicht verfügbar</source>
        <translation>the device is not available</translation>
    </message>
    <message>
        <source>Datei und Ordner liegen auf verschiedenen Datenträgern</source>
        <translation>file and folder are on different disks</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>das ist eine symbolische Verknüpfung</source>
        <translation>that is a symbolic link</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation>that is not a regular file</translation>
    </message>
    <message>
        <source>die Datei ist größer als %1 MB</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>der Name nennt keine Datei</source>
        <translation>the name names no file</translation>
    </message>
    <message>
        <source>Dieses Fenster sichert nicht automatisch.</source>
        <translation>This window does not save automatically.</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist kein Ordner.</source>
        <translation>The data folder “%1” is not a folder.</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ kann nicht angelegt werden.</source>
        <translation>The data folder “%1” cannot be created.</translation>
    </message>
    <message>
        <source>Die Sperre „%1“ kann nicht genommen werden: %2.</source>
        <translation>The lock “%1” cannot be taken: %2.</translation>
    </message>
    <message>
        <source>Ein anderes Fenster von %1 sichert schon sein Spiel.</source>
        <translation>Another window of %1 is already saving its game.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Sie bleibt unverändert; in dieser Sitzung wird nicht automatisch gesichert.</source>
        <translation>It stays unchanged; this session does not save automatically.</translation>
    </message>
    <message>
        <source>Sie bleibt als „%1“ erhalten.</source>
        <translation>It is kept as “%1”.</translation>
    </message>
    <message>
        <source>Das gespeicherte Spiel kann nicht fortgesetzt werden: Die Datei „%1“ ist beschädigt oder unlesbar (%2).</source>
        <translation>The saved game cannot be continued: the file “%1” is damaged or unreadable (%2).</translation>
    </message>
    <message>
        <source>Das Spiel kann nicht automatisch gesichert werden: „%1“: %2. Es geht ohne Sicherung weiter.</source>
        <translation>The game cannot be saved automatically: “%1”: %2. Play goes on without saving.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Spiel speichern</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Spiel öffnen</source>
        <translation>Open game</translation>
    </message>
    <message>
        <source>%1-Spiele (*.knobelfix)</source>
        <translation>%1 games (*.knobelfix)</translation>
    </message>
    <message>
        <source>Spiele und Rätsel (*.knobelfix *.sdk *.ss *.txt);;Alle Dateien (*)</source>
        <translation>Games and puzzles (*.knobelfix *.sdk *.ss *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Druck</name>
    <message>
        <source>Schwierigkeit: %1</source>
        <translation>Difficulty: %1</translation>
    </message>
    <message>
        <source>Rätsel Nr. %1</source>
        <translation>Puzzle No. %1</translation>
    </message>
    <message>
        <source>Auf „%1“ kann nicht gedruckt werden.</source>
        <translation>Cannot print on “%1”.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden.</source>
        <translation>The file “%1” cannot be written.</translation>
    </message>
</context>
<context>
    <name>Einheit</name>
    <message>
        <source>Zeile %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>box %1</translation>
    </message>
</context>
<context>
    <name>Fenster</name>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Lösungsraster zeigen</source>
        <translation>Show candidate grid</translation>
    </message>
    <message>
        <source>kontrollieren</source>
        <translation>check</translation>
    </message>
    <message>
        <source>Berechnen !</source>
        <translation>Solve !</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>neues Sudoku</source>
        <translation>new Sudoku</translation>
    </message>
    <message>
        <source>Zufallsschritte</source>
        <translation>Random steps</translation>
    </message>
    <message>
        <source>extrem schnell</source>
        <translation>very fast</translation>
    </message>
    <message>
        <source>einzelne Schritte</source>
        <translation>single steps</translation>
    </message>
    <message>
        <source>Logikprinzip an</source>
        <translation>logic check on</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>every</translation>
    </message>
    <message>
        <source>Millisekunde/n</source>
        <translation>millisecond(s)</translation>
    </message>
    <message>
        <source>Berechnung/en</source>
        <translation>calculation(s)</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Anzahl erforderlicher Versuche</source>
        <translation>Number of attempts needed</translation>
    </message>
    <message>
        <source>gesamt gesetzte Zahlen</source>
        <translation>digits placed in total</translation>
    </message>
    <message>
        <source>Durch Zufall gesetzte Zahlen:</source>
        <translation>Digits placed at random:</translation>
    </message>
    <message>
        <source>durch Logik gesetzte Zahlen:</source>
        <translation>digits placed by logic:</translation>
    </message>
    <message>
        <source>Durch Zufall gesetzte Zahlen</source>
        <translation>Digits placed at random</translation>
    </message>
    <message>
        <source>durch Logik gesetzte Zahlen</source>
        <translation>digits placed by logic</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Macht ein neues Sudoku mit so vielen Ziffern, wie „Felder“ sagt; es kann viele Lösungen haben. Ein Sudoku mit genau einer Lösung macht „%1“ im Menü (%2).</source>
        <translation>Makes a new Sudoku with as many digits as “Cells” says; it may have many solutions. A Sudoku with exactly one solution comes from “%1” in the menu (%2).</translation>
    </message>
    <message>
        <source>Befehle für das Brett: Sudoku einfügen und kopieren, Lösungen zählen, eindeutiges Sudoku und mehr. Auch mit Rechtsklick auf das Brett, der Menütaste oder Shift+F10.</source>
        <translation>Commands for the board: paste and copy a Sudoku, count solutions, unique Sudoku and more. Also by right-clicking the board, the Menu key or Shift+F10.</translation>
    </message>
    <message>
        <source> – Rätsel Nr. %1</source>
        <translation> – Puzzle No. %1</translation>
    </message>
    <message>
        <source>Rätsel Nr.</source>
        <translation>Puzzle No.</translation>
    </message>
    <message>
        <source>Die Nummer des Rätsels (in der Schwierigkeit, die das Menü wählt):</source>
        <translation>The puzzle’s number (at the difficulty the menu chooses):</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Menü des Bretts</source>
        <translation>Board menu</translation>
    </message>
</context>
<context>
    <name>Glueckwunsch</name>
    <message>
        <source>Glückwunsch! Das Sudoku ist gelöst.</source>
        <translation>Congratulations! The Sudoku is solved.</translation>
    </message>
    <message>
        <source> Zeit: %1.</source>
        <translation> Time: %1.</translation>
    </message>
    <message>
        <source> „%1“ hat an diesem Spiel mitgerechnet; es zählt für keine Bestzeit.</source>
        <translation> “%1” helped with this game; it counts for no best time.</translation>
    </message>
    <message>
        <source> Die Datei der Bestzeiten war beschädigt; sie bleibt als „%1“ erhalten.</source>
        <translation> The file of best times was damaged; it is kept as “%1”.</translation>
    </message>
    <message>
        <source> Die Bestzeiten in „%1“ können nicht gelesen werden; die Datei bleibt, wie sie ist.</source>
        <translation> The best times in “%1” cannot be read; the file stays as it is.</translation>
    </message>
    <message>
        <source> Neue Bestzeit für %1</source>
        <translation> New best time for %1</translation>
    </message>
    <message>
        <source> (bisher %1)!</source>
        <translation> (so far %1)!</translation>
    </message>
    <message>
        <source> Sie kann nicht in „%1“ gespeichert werden.</source>
        <translation> It cannot be saved in “%1”.</translation>
    </message>
    <message>
        <source> Bestzeit für %1: %2.</source>
        <translation> Best time for %1: %2.</translation>
    </message>
</context>
<context>
    <name>Grund</name>
    <message>
        <source>die %1 in %2 nur in %3</source>
        <translation>%1 in %2 only in %3</translation>
    </message>
    <message>
        <source>%1 in %2 haben nur %3</source>
        <translation>%1 in %2 have only %3</translation>
    </message>
    <message>
        <source>%1 in %2 nur in %3</source>
        <translation>%1 in %2 only in %3</translation>
    </message>
    <message>
        <source>die %1 in Spalten %2 nur in Zeilen %3</source>
        <translation>%1 in columns %2 only in rows %3</translation>
    </message>
    <message>
        <source>die %1 in Zeilen %2 nur in Spalten %3</source>
        <translation>%1 in rows %2 only in columns %3</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>Kette</name>
    <message>
        <source>wenn %1 die %2 ist</source>
        <translation>if %1 is %2</translation>
    </message>
    <message>
        <source>, ist %1 nicht %2</source>
        <translation>, %1 is not %2</translation>
    </message>
    <message>
        <source>, also die %1</source>
        <translation>, so it is %1</translation>
    </message>
    <message>
        <source>, also ist %1 die %2</source>
        <translation>, so %1 is %2</translation>
    </message>
    <message>
        <source>, und dann ist %1 nicht die %2</source>
        <translation>, and then %1 is not %2</translation>
    </message>
</context>
<context>
    <name>Liste</name>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>Berechnung beendet!</source>
        <translation>Solving finished!</translation>
    </message>
    <message>
        <source>keine rein logische Lösung möglich!</source>
        <translation>no purely logical solution possible!</translation>
    </message>
    <message>
        <source>Das Sudoku ist gelöst.</source>
        <translation>The Sudoku is solved.</translation>
    </message>
    <message>
        <source>Es ist keine Datei mit Rätseln geöffnet („Spiel öffnen…“).</source>
        <translation>No file of puzzles is open (“Open game…”).</translation>
    </message>
    <message>
        <source>Das Sudoku hat keine Lösung: Die Ziffer %1 steht mehrfach in %2.</source>
        <translation>The Sudoku has no solution: the digit %1 stands more than once in %2.</translation>
    </message>
    <message>
        <source>Das Sudoku hat genau eine Lösung.</source>
        <translation>The Sudoku has exactly one solution.</translation>
    </message>
    <message>
        <source>Das Sudoku hat mehrere Lösungen.</source>
        <translation>The Sudoku has several solutions.</translation>
    </message>
    <message>
        <source>Das Sudoku hat keine Lösung.</source>
        <translation>The Sudoku has no solution.</translation>
    </message>
    <message numerus="yes">
        <source>Kein Sudoku der Schwierigkeit %1 mit Felder %2 in %n Versuch gefunden. Das Brett bleibt, wie es war.|Kein Sudoku der Schwierigkeit %1 mit Felder %2 in %n Versuchen gefunden. Das Brett bleibt, wie es war.</source>
        <translation>
            <numerusform>No Sudoku of difficulty %1 with %2 cells found in %n attempt. The board stays as it was.</numerusform>
            <numerusform>No Sudoku of difficulty %1 with %2 cells found in %n attempts. The board stays as it was.</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ ist keine Rätselnummer: Sie besteht aus 1 bis 18 Ziffern.</source>
        <translation>“%1” is no puzzle number: it has 1 to 18 digits.</translation>
    </message>
    <message numerus="yes">
        <source>Rätsel Nr. %1 gibt kein Sudoku der Schwierigkeit %2 in %n Versuch. Das Brett bleibt, wie es war.|Rätsel Nr. %1 gibt kein Sudoku der Schwierigkeit %2 in %n Versuchen. Das Brett bleibt, wie es war.</source>
        <translation>
            <numerusform>Puzzle No. %1 gives no Sudoku of difficulty %2 in %n attempt. The board stays as it was.</numerusform>
            <numerusform>Puzzle No. %1 gives no Sudoku of difficulty %2 in %n attempts. The board stays as it was.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Datei „%1“ hat nach Rätsel %2 kein weiteres.</source>
        <translation>The file “%1” has no further puzzle after puzzle %2.</translation>
    </message>
    <message numerus="yes">
        <source>Die Zwischenablage enthält kein Sudoku (%n Feld statt 81).|Die Zwischenablage enthält kein Sudoku (%n Felder statt 81).</source>
        <translation>
            <numerusform>The clipboard holds no Sudoku (%n cell instead of 81).</numerusform>
            <numerusform>The clipboard holds no Sudoku (%n cells instead of 81).</numerusform>
        </translation>
    </message>
    <message>
        <source>Sudoku richtig</source>
        <translation>Sudoku correct</translation>
    </message>
    <message>
        <source>Sudoku falsch</source>
        <translation>Sudoku wrong</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Email:  %1 / ICQ: %2</source>
        <translation>Email:  %1 / ICQ: %2</translation>
    </message>
    <message>
        <source>Über %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>%1 %2
Löst und erzeugt 9×9-Sudokus.

Freie Software unter der GNU General Public License,
Version 3 oder später (GPL-3.0-or-later),
ohne jede Gewährleistung.

%3</source>
        <translation>%1 %2
Solves and makes 9×9 Sudokus.

Free software under the GNU General Public License,
version 3 or later (GPL-3.0-or-later),
without any warranty.

%3</translation>
    </message>
    <message>
        <source>Aufruf: knobelfix [--help | --version | [--] DATEI]

%1 löst und erzeugt 9×9-Sudokus in einem Fenster.
Mit DATEI öffnet es ein gespeichertes Spiel (.knobelfix) oder eine
Rätseldatei (.sdk, .ss, ein Rätsel je Zeile), wie „Spiel öffnen…“.
Weitere Argumente werden nicht beachtet.

Dateien (im Datenordner $XDG_DATA_HOME/knobelfix, sonst
~/.local/share/knobelfix):
  spielstand.knobelfix  das laufende Spiel, automatisch gesichert
  spielstand.sperre     die Sperre dieser Sicherung
  bestzeiten.txt        die Bestzeiten jeder Schwierigkeit
Einstellungen (im Ordner $XDG_CONFIG_HOME/knobelfix, sonst
~/.config/knobelfix):
  knobelfix.conf        Ort und Größe des Fensters, die gewählte
                        Schwierigkeit und „Hervorheben“
  fenster-N.sperre      der Platz jedes laufenden Fensters
Dazu die Dateien, die „Spiel öffnen…“ liest und „Spiel speichern…“
und „Als PDF speichern…“ schreiben.

Optionen:
  --help     diese Hilfe zeigen und beenden
  --version  Namen und Version zeigen und beenden
  --         was folgt, ist ein Dateiname, auch mit - am Anfang

Anleitung: man 6 knobelfix, im Programm F1
</source>
        <translation>Usage: knobelfix [--help | --version | [--] FILE]

%1 solves and makes 9×9 Sudokus in a window.
With FILE it opens a saved game (.knobelfix) or a puzzle
file (.sdk, .ss, one puzzle per line), as “Open game…” does.
Other arguments are ignored.

Files (in the data folder $XDG_DATA_HOME/knobelfix, else
~/.local/share/knobelfix):
  spielstand.knobelfix  the game being played, saved automatically
  spielstand.sperre     the lock of that save
  bestzeiten.txt        the best times of every level
Settings (in the folder $XDG_CONFIG_HOME/knobelfix, else
~/.config/knobelfix):
  knobelfix.conf        the window&apos;s place and size, the chosen
                        level and “Highlight”
  fenster-N.sperre      the place of each running window
Besides, the files that “Open game…” reads and “Save game…”
and “Save as PDF…” write.

Options:
  --help     show this help and exit
  --version  show name and version and exit
  --         what follows is a file name, even one starting with -

Manual: man 6 knobelfix, in the program F1
</translation>
    </message>
</context>
<context>
    <name>Schritt</name>
    <message>
        <source>%1: %2 ist die %3</source>
        <translation>%1: %2 is %3</translation>
    </message>
    <message>
        <source>die %1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1: %2; weg fällt %3</source>
        <translation>%1: %2; this removes %3</translation>
    </message>
</context>
<context>
    <name>Schwierigkeit</name>
    <message>
        <source>Schwierigkeit: %1.</source>
        <translation>Difficulty: %1.</translation>
    </message>
    <message>
        <source> Keine Technik bis teuflisch macht einen ersten Schritt.</source>
        <translation> No technique up to fiendish makes a first step.</translation>
    </message>
    <message>
        <source> Das Sudoku ist schon gelöst.</source>
        <translation> The Sudoku is already solved.</translation>
    </message>
    <message numerus="yes">
        <source> Die Techniken bis teuflisch schaffen %n Schritt (die schwerste: %1), dann geht es nur durch Probieren weiter.| Die Techniken bis teuflisch schaffen %n Schritte (die schwerste: %1), dann geht es nur durch Probieren weiter.</source>
        <translation>
            <numerusform> The techniques up to fiendish make %n step (the hardest: %1), then it goes on only by trial.</numerusform>
            <numerusform> The techniques up to fiendish make %n steps (the hardest: %1), then it goes on only by trial.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Die Techniken bis teuflisch schaffen %n Schritt (die schwerste: %1), dann geht es nur mit Widersprüchen weiter.| Die Techniken bis teuflisch schaffen %n Schritte (die schwerste: %1), dann geht es nur mit Widersprüchen weiter.</source>
        <translation>
            <numerusform> The techniques up to fiendish make %n step (the hardest: %1), then it goes on only with contradictions.</numerusform>
            <numerusform> The techniques up to fiendish make %n steps (the hardest: %1), then it goes on only with contradictions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Schwerste Technik: %1, %n Schritt.| Schwerste Technik: %1, %n Schritte.</source>
        <translation>
            <numerusform> Hardest technique: %1, %n step.</numerusform>
            <numerusform> Hardest technique: %1, %n steps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schwierigkeit des Rätsels (aus seinen festen Ziffern, ohne die eigenen): %1.</source>
        <translation>Level of the puzzle (from its fixed digits, without yours): %1.</translation>
    </message>
</context>
<context>
    <name>Spielstand</name>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden: %2.</source>
        <translation>The file “%1” cannot be written: %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geöffnet werden: %2.</source>
        <translation>The file “%1” cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: Zeile %2: %3. Das Brett bleibt, wie es war.</source>
        <translation>The file “%1” cannot be read: line %2: %3. The board stays as it was.</translation>
    </message>
    <message>
        <source>gespeichertes Spiel fortgesetzt</source>
        <translation>saved game continued</translation>
    </message>
</context>
<context>
    <name>Spieltafel</name>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Rätsel</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Spielansicht verlassen</source>
        <translation>Leave play view</translation>
    </message>
    <message>
        <source>Zeigt wieder das ganze Fenster mit dem Löser (%1).</source>
        <translation>Shows the whole window with the solver again (%1).</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Nennt die nächste Ziffer und ihren Grund (%1).</source>
        <translation>Names the next digit and its reason (%1).</translation>
    </message>
    <message>
        <source>Noch zu setzen:</source>
        <translation>Still to place:</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Ziffer %1</source>
        <translation>Digit %1</translation>
    </message>
    <message>
        <source>%1: fertig</source>
        <translation>%1: done</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n zu viel</source>
        <translation>
            <numerusform>%1: %n too many</numerusform>
            <numerusform>%1: %n too many</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: noch %n</source>
        <translation>
            <numerusform>%1: %n left</numerusform>
            <numerusform>%1: %n left</numerusform>
        </translation>
    </message>
    <message>
        <source>Freies Brett</source>
        <translation>Free board</translation>
    </message>
    <message>
        <source>Rätsel Nr. %1</source>
        <translation>Puzzle No. %1</translation>
    </message>
    <message>
        <source>Eigenes Rätsel</source>
        <translation>Own puzzle</translation>
    </message>
</context>
<context>
    <name>Stufe</name>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>teuflisch</source>
        <translation>fiendish</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
</context>
<context>
    <name>Technik</name>
    <message>
        <source>Nackter Einer</source>
        <translation>Naked Single</translation>
    </message>
    <message>
        <source>Versteckter Einer</source>
        <translation>Hidden Single</translation>
    </message>
    <message>
        <source>Gesperrter Kandidat</source>
        <translation>Locked Candidate</translation>
    </message>
    <message>
        <source>Nacktes Paar</source>
        <translation>Naked Pair</translation>
    </message>
    <message>
        <source>Verstecktes Paar</source>
        <translation>Hidden Pair</translation>
    </message>
    <message>
        <source>Nacktes Tripel</source>
        <translation>Naked Triple</translation>
    </message>
    <message>
        <source>Verstecktes Tripel</source>
        <translation>Hidden Triple</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>Turbot-Fisch</source>
        <translation>Turbot Fish</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Einfache Färbung</source>
        <translation>Simple Colouring</translation>
    </message>
    <message>
        <source>Nacktes Quartett</source>
        <translation>Naked Quad</translation>
    </message>
    <message>
        <source>Verstecktes Quartett</source>
        <translation>Hidden Quad</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>X-Kette</source>
        <translation>X-Chain</translation>
    </message>
    <message>
        <source>XY-Kette</source>
        <translation>XY-Chain</translation>
    </message>
    <message>
        <source>Kette</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>Widerspruch</source>
        <translation>Contradiction</translation>
    </message>
</context>
<context>
    <name>Tipp</name>
    <message>
        <source>Jede andere Ziffer steht schon in ihrer Zeile, Spalte oder ihrem Block.</source>
        <translation>Every other digit already stands in its row, column or box.</translation>
    </message>
    <message>
        <source>Keine andere Ziffer bleibt in diesem Feld.</source>
        <translation>No other digit is left in this cell.</translation>
    </message>
    <message>
        <source>In %1 hat die %2 nur diesen Platz.</source>
        <translation>In %1, %2 has only this place.</translation>
    </message>
    <message>
        <source>Weder Ketten noch Widersprüche kommen hier weiter; von den %1 Kandidaten dieses Felds ist das die richtige.</source>
        <translation>Neither chains nor contradictions get any further here; of the %1 candidates of this cell, this is the right one.</translation>
    </message>
    <message>
        <source> Zuvor %1.</source>
        <translation> Before that, %1.</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>solution</translation>
    </message>
    <message>
        <source>Tipp: In %1 steht die %2 (%3). %4</source>
        <translation>Hint: %1 is %2 (%3). %4</translation>
    </message>
    <message>
        <source>Tipp: Die %1 in %2 ist falsch.</source>
        <translation>Hint: the %1 in %2 is wrong.</translation>
    </message>
    <message numerus="yes">
        <source> Dazu %n weiterer Schritt, siehe Lösungsweg.| Dazu %n weitere Schritte, siehe Lösungsweg.</source>
        <translation>
            <numerusform> There is %n further step, see the solving path.</numerusform>
            <numerusform> There are %n further steps, see the solving path.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Weg</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1: %2; streicht %3</source>
        <translation>%1: %2; removes %3</translation>
    </message>
    <message>
        <source>Schwierigkeit: %1.</source>
        <translation>Difficulty: %1.</translation>
    </message>
    <message>
        <source>Weiter nur durch Probieren.</source>
        <translation>Further only by trial.</translation>
    </message>
</context>
<context>
    <name>Wegfenster</name>
    <message>
        <source>Lösungsweg</source>
        <translation>Solving path</translation>
    </message>
    <message>
        <source>Schritte des Lösungswegs</source>
        <translation>Steps of the solving path</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Widerspruch</name>
    <message>
        <source>%1 keinen Kandidaten mehr</source>
        <translation>%1 has no candidate left</translation>
    </message>
    <message>
        <source>die %1 in %2 keinen Platz mehr</source>
        <translation>%1 has no place left in %2</translation>
    </message>
    <message>
        <source>sofort</source>
        <translation>at once</translation>
    </message>
    <message numerus="yes">
        <source>nach %n Schritt mit Einern|nach %n Schritten mit Einern</source>
        <translation>
            <numerusform>after %n step with singles</numerusform>
            <numerusform>after %n steps with singles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nach %n Schritt bis mittel|nach %n Schritten bis mittel</source>
        <translation>
            <numerusform>after %n step up to medium</numerusform>
            <numerusform>after %n steps up to medium</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nach %n Schritt bis schwer|nach %n Schritten bis schwer</source>
        <translation>
            <numerusform>after %n step up to hard</numerusform>
            <numerusform>after %n steps up to hard</numerusform>
        </translation>
    </message>
    <message>
        <source>wenn %1 die %2 ist, hat %3 %4</source>
        <translation>if %1 is %2, %4 %3</translation>
    </message>
</context>
<context>
    <name>Zelle</name>
    <message>
        <source>Z%1S%2</source>
        <translation>R%1C%2</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>row %1, column %2</translation>
    </message>
</context>
</TS>
