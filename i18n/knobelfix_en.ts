<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Brettbefehl</name>
    <message>
        <source>Sudoku einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösungen zählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eindeutiges Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwierigkeit bestimmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösungsweg zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teuflisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rätsel Nr. …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rätsel festhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hervorheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiel öffnen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiel speichern…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächstes Rätsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über %1…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Einheit</name>
    <message>
        <source>Zeile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fenster</name>
    <message>
        <source>Kontakt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösungsraster zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontrollieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neues Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufallsschritte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extrem schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>einzelne Schritte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logikprinzip an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millisekunde/n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung/en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl erforderlicher Versuche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gesamt gesetzte Zahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durch Zufall gesetzte Zahlen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durch Logik gesetzte Zahlen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durch Zufall gesetzte Zahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durch Logik gesetzte Zahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macht ein neues Sudoku mit so vielen Ziffern, wie „Felder“ sagt; es kann viele Lösungen haben. Ein Sudoku mit genau einer Lösung macht „%1“ im Menü (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befehle für das Brett: Sudoku einfügen und kopieren, Lösungen zählen, eindeutiges Sudoku und mehr. Auch mit Rechtsklick auf das Brett, der Menütaste oder Shift+F10.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grund</name>
    <message>
        <source>die %1 in %2 nur in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2 haben nur %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2 nur in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 in Spalten %2 nur in Zeilen %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 in Zeilen %2 nur in Spalten %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kette</name>
    <message>
        <source>wenn %1 die %2 ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, ist %1 nicht %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, also die %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, also ist %1 die %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, und dann ist %1 nicht die %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Liste</name>
    <message>
        <source> und </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>Berechnung beendet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine rein logische Lösung möglich!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Sudoku ist gelöst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist keine Datei mit Rätseln geöffnet („Spiel öffnen…“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Sudoku hat keine Lösung: Die Ziffer %1 steht mehrfach in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Sudoku hat genau eine Lösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Sudoku hat mehrere Lösungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Sudoku hat keine Lösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Kein Sudoku der Schwierigkeit %1 mit Felder %2 in %n Versuch gefunden. Das Brett bleibt, wie es war.|Kein Sudoku der Schwierigkeit %1 mit Felder %2 in %n Versuchen gefunden. Das Brett bleibt, wie es war.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ ist keine Rätselnummer: Sie besteht aus 1 bis 18 Ziffern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Rätsel Nr. %1 gibt kein Sudoku der Schwierigkeit %2 in %n Versuch. Das Brett bleibt, wie es war.|Rätsel Nr. %1 gibt kein Sudoku der Schwierigkeit %2 in %n Versuchen. Das Brett bleibt, wie es war.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Die Datei „%1“ hat nach Rätsel %2 kein weiteres.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schritt</name>
    <message>
        <source>%1: %2 ist die %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; weg fällt %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schwierigkeit</name>
    <message>
        <source>Schwierigkeit: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Keine Technik bis teuflisch macht einen ersten Schritt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Das Sudoku ist schon gelöst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> Die Techniken bis teuflisch schaffen %n Schritt (die schwerste: %1), dann geht es nur durch Probieren weiter.| Die Techniken bis teuflisch schaffen %n Schritte (die schwerste: %1), dann geht es nur durch Probieren weiter.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Die Techniken bis teuflisch schaffen %n Schritt (die schwerste: %1), dann geht es nur mit Widersprüchen weiter.| Die Techniken bis teuflisch schaffen %n Schritte (die schwerste: %1), dann geht es nur mit Widersprüchen weiter.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Schwerste Technik: %1, %n Schritt.| Schwerste Technik: %1, %n Schritte.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Stufe</name>
    <message>
        <source>leicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teuflisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Technik</name>
    <message>
        <source>Nackter Einer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versteckter Einer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesperrter Kandidat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacktes Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstecktes Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacktes Tripel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstecktes Tripel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbot-Fisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfache Färbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacktes Quartett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstecktes Quartett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Kette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY-Kette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widerspruch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tipp</name>
    <message>
        <source>Jede andere Ziffer steht schon in ihrer Zeile, Spalte oder ihrem Block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine andere Ziffer bleibt in diesem Feld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1 hat die %2 nur diesen Platz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weder Ketten noch Widersprüche kommen hier weiter; von den %1 Kandidaten dieses Felds ist das die richtige.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zuvor %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipp: In %1 steht die %2 (%3). %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipp: Die %1 in %2 ist falsch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Weg</name>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; streicht %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwierigkeit: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter nur durch Probieren.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wegfenster</name>
    <message>
        <source>Lösungsweg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritte des Lösungswegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Widerspruch</name>
    <message>
        <source>%1 keinen Kandidaten mehr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 in %2 keinen Platz mehr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sofort</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>nach %n Schritt mit Einern|nach %n Schritten mit Einern</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nach %n Schritt bis mittel|nach %n Schritten bis mittel</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nach %n Schritt bis schwer|nach %n Schritten bis schwer</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>wenn %1 die %2 ist, hat %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelle</name>
    <message>
        <source>Z%1S%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
