<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Announcements</name>
    <message>
        <source>Select Game -&gt; New Game to start again.</source>
        <translation>Wähle Spiel -&gt; Neues Spiel, um neu zu beginnen.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>piece</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>pieces</source>
        <translation>Steine</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, Stufe %2</translation>
    </message>
    <message>
        <source>%1 wins with %2 %3; %4 and %5 are out.</source>
        <translation>%1 gewinnt (%2 %3); %4 und %5 sind ausgeschieden.</translation>
    </message>
    <message>
        <source>%1 wins: %2 %3 to %4; %5 is out.</source>
        <translation>%1 gewinnt: %2 %3 zu %4; %5 ist ausgeschieden.</translation>
    </message>
    <message>
        <source>%1 wins. %2</source>
        <translation>%1 gewinnt. %2</translation>
    </message>
    <message>
        <source>%1 (%2) could not play: nobody wins.</source>
        <translation>%1 (%2) konnte nicht ziehen: niemand gewinnt.</translation>
    </message>
    <message>
        <source>%1 (%2) is thinking.</source>
        <translation>%1 (%2) denkt nach.</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>%1 to play: pick its style on the right to go on.</source>
        <translation>%1 ist am Zug: Wähle rechts seinen Stil, um weiterzuspielen.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>About Kelda</source>
        <translation>Über Kelda</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CBoardAnnouncer</name>
    <message>
        <source>%1 is thinking.</source>
        <translation>%1 denkt nach.</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>Spiel vorbei. %1</translation>
    </message>
</context>
<context>
    <name>CBoardPrinter</name>
    <message>
        <source>The page could not be printed: &quot;%1&quot; cannot be started.</source>
        <translation>Die Seite konnte nicht gedruckt werden: „%1“ lässt sich nicht starten.</translation>
    </message>
</context>
<context>
    <name>CGameController</name>
    <message>
        <source>Sorry, I can;t see nay moves at the moment.</source>
        <translation>Tut mir leid, ich sehe gerade keinen Zug.</translation>
    </message>
    <message>
        <source>I suggest you move from %1 to %2, and drop a %3 piece at %4.</source>
        <translation>Ich schlage vor: zieh von %1 nach %2 und setze einen Stein von %3 auf %4.</translation>
    </message>
    <message>
        <source>Press End to return to the game.</source>
        <translation>Drücke Ende, um zum Spiel zurückzukehren.</translation>
    </message>
    <message>
        <source>Drag one of your pieces to move it.</source>
        <translation>Ziehe einen deiner Steine, um ihn zu bewegen.</translation>
    </message>
    <message>
        <source>The bunny piece must be dropped at an empty point.</source>
        <translation>Der Hasenstein muss auf ein leeres Feld gesetzt werden.</translation>
    </message>
    <message>
        <source>That is not your piece.</source>
        <translation>Das ist nicht dein Stein.</translation>
    </message>
    <message>
        <source>Another piece captures more opponent&apos;s pieces than this one.</source>
        <translation>Ein anderer Stein schlägt mehr gegnerische Steine als dieser.</translation>
    </message>
    <message>
        <source>Drag this piece to move it.</source>
        <translation>Ziehe diesen Stein, um ihn zu bewegen.</translation>
    </message>
    <message>
        <source>That is not a valid move.</source>
        <translation>Das ist kein gültiger Zug.</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>%1 to drop a %2 bunny piece.</source>
        <translation>%1 soll einen Hasenstein von %2 setzen.</translation>
    </message>
    <message>
        <source> Press End to return to the game.</source>
        <translation> Drücke Ende, um zum Spiel zurückzukehren.</translation>
    </message>
    <message>
        <source>%1 (%2) failed: %3 Pick its style on the right to go on.</source>
        <translation>%1 (%2) ist gescheitert: %3 Wähle rechts seinen Stil, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>CHandbook</name>
    <message>
        <source>Kelda Handbook</source>
        <translation>Kelda-Handbuch</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>a word of the handbook</source>
        <translation>ein Wort aus dem Handbuch</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>qrc:/handbook/handbook.html</source>
        <translation>qrc:/handbook/handbook_de.html</translation>
    </message>
</context>
<context>
    <name>CKeldaApp</name>
    <message>
        <source>Kelda, a board game for three players on a hexagonal board.</source>
        <translation>Kelda, ein Brettspiel für drei Spieler auf einem sechseckigen Brett.</translation>
    </message>
    <message>
        <source>A saved game (.kld) to open.</source>
        <translation>Ein gespeichertes Spiel (.kld), das geöffnet wird.</translation>
    </message>
</context>
<context>
    <name>CKeldaView</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Move this piece with the arrow keys, then press Space.</source>
        <translation>Bewege diesen Stein mit den Pfeiltasten und drücke dann die Leertaste.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Sorry, I can;t see nay moves at the moment.</source>
        <translation>Tut mir leid, ich sehe gerade keinen Zug.</translation>
    </message>
    <message>
        <source>The Expert is thinking.</source>
        <translation>Der Experte denkt nach.</translation>
    </message>
    <message>
        <source>At the start: </source>
        <translation>Zu Beginn: </translation>
    </message>
    <message>
        <source>At turn %1: </source>
        <translation>Bei Zug %1: </translation>
    </message>
    <message>
        <source>The Expert suggests you drop a %1 piece at %2 (win chance %3%).</source>
        <translation>Der Experte schlägt vor, einen Stein von %1 auf %2 zu setzen (Gewinnchance %3 %).</translation>
    </message>
    <message>
        <source>The Expert suggests you move from %1 to %2, and drop a %3 piece at %4 (win chance %5%).</source>
        <translation>Der Experte schlägt vor, von %1 nach %2 zu ziehen und einen Stein von %3 auf %4 zu setzen (Gewinnchance %5 %).</translation>
    </message>
    <message>
        <source>Kelda Document (*.kld);;All Files (*)</source>
        <translation>Kelda-Dokument (*.kld);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Expert &amp;Level</source>
        <translation>&amp;Stufe des Experten</translation>
    </message>
    <message>
        <source>Drag a piece to move it.</source>
        <translation>Ziehe einen Stein, um ihn zu bewegen.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Notes on Computer Players</source>
        <translation>Hinweise zu den Computerspielern</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Enter Turn</source>
        <translation>Zug eingeben</translation>
    </message>
    <message>
        <source>Turn, as D2-D7 F5 (from D2 to D7, the bunny piece dropped on F5):</source>
        <translation>Zug, als D2-D7 F5 (von D2 nach D7, der Hasenstein auf F5 gesetzt):</translation>
    </message>
</context>
<context>
    <name>CMoveView</name>
    <message>
        <source>Move list</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>Style of %1</source>
        <translation>Stil von %1</translation>
    </message>
    <message>
        <source>Click on a move you&apos;d like to see.</source>
        <translation>Klicke auf einen Zug, den du sehen möchtest.</translation>
    </message>
    <message>
        <source>*Win*</source>
        <translation>*Sieg*</translation>
    </message>
</context>
<context>
    <name>COutsideEngines</name>
    <message>
        <source>The engine needs a name, without spaces around it.</source>
        <translation>Das Programm braucht einen Namen, ohne Leerzeichen davor oder danach.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Der Name ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>Another engine has that name.</source>
        <translation>Ein anderes Programm hat diesen Namen.</translation>
    </message>
    <message>
        <source>The command line is too long.</source>
        <translation>Die Befehlszeile ist zu lang.</translation>
    </message>
</context>
<context>
    <name>COutsideEnginesDlg</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Outside Engines</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>Programs that play a seat over the engine protocol. Each one added can be picked in every seat&apos;s selector.</source>
        <translation>Programme, die über das Engine-Protokoll einen Platz spielen. Jedes hinzugefügte lässt sich in der Auswahl jedes Platzes wählen.</translation>
    </message>
    <message>
        <source>Outside engines</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Testing %1...</source>
        <translation>%1 wird getestet...</translation>
    </message>
    <message>
        <source>%1 works: it speaks protocol version %2.</source>
        <translation>%1 funktioniert: es spricht Protokollversion %2.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 ist gescheitert: %2</translation>
    </message>
    <message>
        <source>Add an Outside Engine</source>
        <translation>Externes Programm hinzufügen</translation>
    </message>
    <message>
        <source>Edit an Outside Engine</source>
        <translation>Externes Programm bearbeiten</translation>
    </message>
    <message>
        <source>Remove the outside engine &quot;%1&quot;? A seat that plays it becomes a person&apos;s again.</source>
        <translation>Das externe Programm „%1“ entfernen? Ein Platz, den es spielt, gehört wieder einem Menschen.</translation>
    </message>
    <message>
        <source>The command is run as it is, without a shell: put quotes around a word with spaces in it.</source>
        <translation>Der Befehl wird so ausgeführt, wie er ist, ohne Shell: Setze ein Wort mit Leerzeichen in Anführungszeichen.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Command line:</source>
        <translation>&amp;Befehlszeile:</translation>
    </message>
</context>
<context>
    <name>CSeatWorker</name>
    <message>
        <source>There is no style called &quot;%1&quot;.</source>
        <translation>Es gibt keinen Stil namens „%1“.</translation>
    </message>
</context>
<context>
    <name>CWinChancePane</name>
    <message>
        <source>Win chances</source>
        <translation>Gewinnchancen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Turn %1, %2</source>
        <translation>Zug %1, %2</translation>
    </message>
    <message>
        <source>: not analysed yet</source>
        <translation>: noch nicht analysiert</translation>
    </message>
    <message>
        <source> - a mistake, losing %1</source>
        <translation> - ein Fehler, kostet %1</translation>
    </message>
    <message>
        <source> - a blunder, losing %1</source>
        <translation> - ein grober Fehler, kostet %1</translation>
    </message>
    <message>
        <source>Analysing: %1 of %2 turns</source>
        <translation>Analyse: %1 von %2 Zügen</translation>
    </message>
    <message>
        <source>Analysing the position</source>
        <translation>Die Stellung wird analysiert</translation>
    </message>
    <message>
        <source>No game analysed yet.</source>
        <translation>Noch kein Spiel analysiert.</translation>
    </message>
    <message>
        <source>turn %1, %2, a mistake</source>
        <translation>Zug %1, %2, ein Fehler</translation>
    </message>
    <message>
        <source>turn %1, %2, a blunder</source>
        <translation>Zug %1, %2, ein grober Fehler</translation>
    </message>
    <message>
        <source> Marked: %1.</source>
        <translation> Markiert: %1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...	Ctrl+Shift+S</source>
        <translation>Speichern &amp;unter...	Strg+Umschalt+S</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das aktive Dokument unter neuem Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Das aktive Dokument drucken
Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten anzeigen
Druckvorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Drucker und Druckoptionen ändern
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Beenden	Strg+Q</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt nach dem Speichern von Dokumenten
Beenden</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument anlegen
Neu</translation>
    </message>
    <message>
        <source>&amp;New Game	F2</source>
        <translation>&amp;Neues Spiel	F2</translation>
    </message>
    <message>
        <source>Start a new game
New Game</source>
        <translation>Ein neues Spiel beginnen
Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Restart Turn</source>
        <translation>Zug neu &amp;beginnen</translation>
    </message>
    <message>
        <source>Restart the current turn
Restart Turn</source>
        <translation>Den laufenden Zug neu beginnen
Zug neu beginnen</translation>
    </message>
    <message>
        <source>&amp;Suggest Move</source>
        <translation>Zug &amp;vorschlagen</translation>
    </message>
    <message>
        <source>Suggest a good move
Suggest Move</source>
        <translation>Einen guten Zug vorschlagen
Zug vorschlagen</translation>
    </message>
    <message>
        <source>Ask the &amp;Expert	Ctrl+E</source>
        <translation>Den &amp;Experten fragen	Strg+E</translation>
    </message>
    <message>
        <source>Ask the Expert for a move and the chance of winning with it</source>
        <translation>Den Experten nach einem Zug und der Gewinnchance damit fragen</translation>
    </message>
    <message>
        <source>&amp;1 (fastest)</source>
        <translation>&amp;1 (am schnellsten)</translation>
    </message>
    <message>
        <source>The Expert plays 100 playouts a turn</source>
        <translation>Der Experte spielt 100 Playouts pro Zug</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>The Expert plays 200 playouts a turn</source>
        <translation>Der Experte spielt 200 Playouts pro Zug</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>The Expert plays 400 playouts a turn</source>
        <translation>Der Experte spielt 400 Playouts pro Zug</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>The Expert plays 800 playouts a turn</source>
        <translation>Der Experte spielt 800 Playouts pro Zug</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>The Expert plays 1,600 playouts a turn</source>
        <translation>Der Experte spielt 1.600 Playouts pro Zug</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>The Expert plays 3,200 playouts a turn</source>
        <translation>Der Experte spielt 3.200 Playouts pro Zug</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>The Expert plays 6,400 playouts a turn</source>
        <translation>Der Experte spielt 6.400 Playouts pro Zug</translation>
    </message>
    <message>
        <source>&amp;8 (strongest)</source>
        <translation>&amp;8 (am stärksten)</translation>
    </message>
    <message>
        <source>The Expert plays 12,800 playouts a turn</source>
        <translation>Der Experte spielt 12.800 Playouts pro Zug</translation>
    </message>
    <message>
        <source>&amp;Undo Turn	Ctrl+Z</source>
        <translation>Zug &amp;zurücknehmen	Strg+Z</translation>
    </message>
    <message>
        <source>Take back the last turn</source>
        <translation>Den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Re&amp;do Turn	Ctrl+Y</source>
        <translation>Zug &amp;wiederholen	Strg+Y</translation>
    </message>
    <message>
        <source>Play again the turn taken back</source>
        <translation>Den zurückgenommenen Zug wieder spielen</translation>
    </message>
    <message>
        <source>&amp;Outside Engines...</source>
        <translation>E&amp;xterne Programme...</translation>
    </message>
    <message>
        <source>Add, edit, remove and test the programs that can play a seat</source>
        <translation>Die Programme, die einen Platz spielen können, hinzufügen, bearbeiten, entfernen und testen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Werkzeugleiste zeigen oder verbergen
Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste zeigen oder verbergen
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ak&amp;tualisieren</translation>
    </message>
    <message>
        <source>Refresh the board view</source>
        <translation>Die Ansicht des Spielbretts neu zeichnen</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>No animation</source>
        <translation>Keine Animation</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>Slow animation</source>
        <translation>Langsame Animation</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>Medium animation</source>
        <translation>Mittlere Animation</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>Fast animation</source>
        <translation>Schnelle Animation</translation>
    </message>
    <message>
        <source>&amp;Flash Captures</source>
        <translation>Geschlagene &amp;aufblinken lassen</translation>
    </message>
    <message>
        <source>Flash pieces about to be captured</source>
        <translation>Steine aufblinken lassen, die gleich geschlagen werden</translation>
    </message>
    <message>
        <source>Show &amp;Labels</source>
        <translation>&amp;Beschriftung zeigen</translation>
    </message>
    <message>
        <source>Show board labels</source>
        <translation>Die Beschriftung des Spielbretts zeigen</translation>
    </message>
    <message>
        <source>&amp;Guides</source>
        <translation>&amp;Hilfen</translation>
    </message>
    <message>
        <source>Mark the last turn, the player to move and the cells a picked piece may land on</source>
        <translation>Den letzten Zug, den Spieler am Zug und die Felder markieren, auf denen ein aufgenommener Stein landen kann</translation>
    </message>
    <message>
        <source>&amp;Win Chances	F8</source>
        <translation>&amp;Gewinnchancen	F8</translation>
    </message>
    <message>
        <source>Show or hide each player&apos;s chance of winning over the game</source>
        <translation>Die Gewinnchance jedes Spielers im Lauf des Spiels zeigen oder verbergen</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <translation>&amp;Vollbild	F11</translation>
    </message>
    <message>
        <source>Show the window over the whole screen, or as it was before
Full Screen</source>
        <translation>Das Fenster über den ganzen Bildschirm zeigen oder wie zuvor
Vollbild</translation>
    </message>
    <message>
        <source>&amp;Kelda Handbook	F1</source>
        <translation>&amp;Kelda-Handbuch	F1</translation>
    </message>
    <message>
        <source>Open the handbook: the rules, how to play, the Expert, the files and the settings
Handbook</source>
        <translation>Das Handbuch öffnen: die Regeln, die Spielweise, der Experte, die Dateien und die Einstellungen
Handbuch</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>How to play the game</source>
        <translation>Wie man das Spiel spielt</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>Show rules</source>
        <translation>Die Regeln zeigen</translation>
    </message>
    <message>
        <source>&amp;Notes on Computer Players</source>
        <translation>&amp;Hinweise zu den Computerspielern</translation>
    </message>
    <message>
        <source>Notes on the computer players</source>
        <translation>Hinweise zu den Computerspielern</translation>
    </message>
    <message>
        <source>&amp;About Kelda...</source>
        <translation>Ü&amp;ber Kelda...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen
Kopieren</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Den Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Zum nächsten Fensterbereich wechseln
Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Zum vorigen Fensterbereich zurückwechseln
Voriger Bereich</translation>
    </message>
    <message>
        <source>Describe &amp;Position	Ctrl+D</source>
        <translation>Ste&amp;llung beschreiben	Strg+D</translation>
    </message>
    <message>
        <source>Say and show the piece counts, whose turn it is and the last turn</source>
        <translation>Die Zahl der Steine, den Spieler am Zug und den letzten Zug sagen und zeigen</translation>
    </message>
    <message>
        <source>Enter &amp;Turn...	Ctrl+T</source>
        <translation>Zug ein&amp;geben...	Strg+T</translation>
    </message>
    <message>
        <source>Type a turn to play, as D2-D7 F5: from D2 to D7, the bunny piece dropped on F5</source>
        <translation>Einen Zug eintippen, als D2-D7 F5: von D2 nach D7, der Hasenstein auf F5 gesetzt</translation>
    </message>
    <message>
        <source>Tile &amp;Marks</source>
        <translation>Feld&amp;zeichen</translation>
    </message>
    <message>
        <source>Mark every tile and piece with its colour&apos;s letter, for colours hard to tell apart</source>
        <translation>Jedes Feld und jeden Stein mit dem Buchstaben seiner Farbe kennzeichnen, für schwer unterscheidbare Farben</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a file.</source>
        <translation>„%1“ lässt sich nicht lesen: Es ist %2, keine Datei.</translation>
    </message>
    <message>
        <source>Cannot save to &quot;%1&quot;: it is %2, not a file.</source>
        <translation>In „%1“ lässt sich nicht speichern: Es ist %2, keine Datei.</translation>
    </message>
    <message>
        <source>Cannot save to &quot;%1&quot;: the file is read-only.</source>
        <translation>In „%1“ lässt sich nicht speichern: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file changed while it was read.</source>
        <translation>„%1“ lässt sich nicht lesen: Die Datei hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelda game that can be loaded. It is larger than any saved game (over %2 MiB).</source>
        <translation>„%1“ ist kein Kelda-Spiel, das sich laden lässt. Die Datei ist größer als jedes gespeicherte Spiel (über %2 MiB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelda game that can be loaded. %2</source>
        <translation>„%1“ ist kein Kelda-Spiel, das sich laden lässt. %2</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;, but its folder could not be synced: %2.</source>
        <translation>„%1“ wurde gespeichert, aber sein Ordner ließ sich nicht synchronisieren: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>„%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Cannot save to &quot;%1&quot;: %2.</source>
        <translation>In „%1“ lässt sich nicht speichern: %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a device or pipe</source>
        <translation>ein Gerät oder eine Pipe</translation>
    </message>
    <message>
        <source>The file ends before the saved game does.</source>
        <translation>Die Datei endet vor dem gespeicherten Spiel.</translation>
    </message>
    <message>
        <source>Turn %1 names player %2 as its %3; players are 1 to 3.</source>
        <translation>Zug %1 nennt Spieler %2 als %3; Spieler sind 1 bis 3.</translation>
    </message>
    <message>
        <source>mover</source>
        <translation>Ziehenden</translation>
    </message>
    <message>
        <source>candidate</source>
        <translation>Kandidaten</translation>
    </message>
    <message>
        <source>bunny</source>
        <translation>Hasen</translation>
    </message>
    <message>
        <source>Turn %1 has its %2 cell at %3, which is not on the board.</source>
        <translation>Zug %1 hat sein %2 bei %3, das nicht auf dem Brett liegt.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Startfeld</translation>
    </message>
    <message>
        <source>landing</source>
        <translation>Landefeld</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>Setzfeld</translation>
    </message>
    <message>
        <source>Turn %1 has the winner flag %2; the flag is 0 or 1.</source>
        <translation>Zug %1 hat das Siegerkennzeichen %2; das Kennzeichen ist 0 oder 1.</translation>
    </message>
    <message>
        <source>Turn %1 captures %2 pieces; a turn captures 0 to 6.</source>
        <translation>Zug %1 schlägt %2 Steine; ein Zug schlägt 0 bis 6.</translation>
    </message>
    <message>
        <source>The file is too short to be a saved game: it has %1 bytes, and a game without turns has %2.</source>
        <translation>Die Datei ist zu kurz für ein gespeichertes Spiel: Sie hat %1 Bytes, ein Spiel ohne Züge hat %2.</translation>
    </message>
    <message>
        <source>The file gives a negative number of turns (%1).</source>
        <translation>Die Datei nennt eine negative Zahl von Zügen (%1).</translation>
    </message>
    <message>
        <source>The file is shorter than a saved game of %1 turns: it has %2 bytes instead of %3.</source>
        <translation>Die Datei ist kürzer als ein gespeichertes Spiel mit %1 Zügen: Sie hat %2 Bytes statt %3.</translation>
    </message>
    <message>
        <source>The file is longer than a saved game of %1 turns: it has %2 bytes instead of %3.</source>
        <translation>Die Datei ist länger als ein gespeichertes Spiel mit %1 Zügen: Sie hat %2 Bytes statt %3.</translation>
    </message>
    <message>
        <source>The board size is %1; Kelda plays on a board of size %2.</source>
        <translation>Die Brettgröße ist %1; Kelda spielt auf einem Brett der Größe %2.</translation>
    </message>
    <message>
        <source>The grid width is %1; Kelda uses a grid of width %2.</source>
        <translation>Die Rasterbreite ist %1; Kelda benutzt ein Raster der Breite %2.</translation>
    </message>
    <message>
        <source>The style of %1 is %2; styles are 0 to %3.</source>
        <translation>Der Stil von %1 ist %2; Stile sind 0 bis %3.</translation>
    </message>
    <message>
        <source>The player to move is %1; players are 1 to 3.</source>
        <translation>Der Spieler am Zug ist %1; Spieler sind 1 bis 3.</translation>
    </message>
    <message>
        <source>Cell %1 holds %2; a cell holds 0 to 3.</source>
        <translation>Feld %1 enthält %2; ein Feld enthält 0 bis 3.</translation>
    </message>
    <message>
        <source>Cell %1 is off the board but holds a piece.</source>
        <translation>Feld %1 liegt außerhalb des Bretts, trägt aber einen Stein.</translation>
    </message>
    <message>
        <source>The count of %1 pieces is %2, but the board holds %3.</source>
        <translation>Die Zahl der Steine von %1 ist %2, aber das Brett trägt %3.</translation>
    </message>
    <message>
        <source>The count of empty cells is %1, but the board has %2.</source>
        <translation>Die Zahl der leeren Felder ist %1, aber das Brett hat %2.</translation>
    </message>
    <message>
        <source>The engine did not stop within %1 ms.</source>
        <translation>Das Programm hat nicht innerhalb von %1 ms aufgehört.</translation>
    </message>
    <message>
        <source>The engine did not answer %1 within %2 ms.</source>
        <translation>Das Programm hat %1 nicht innerhalb von %2 ms beantwortet.</translation>
    </message>
    <message>
        <source>The engine refused %1: %2</source>
        <translation>Das Programm hat %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>The engine chose %1, which is not a legal turn: %2</source>
        <translation>Das Programm hat %1 gewählt, das ist kein erlaubter Zug: %2</translation>
    </message>
    <message>
        <source>The engine answered %1 with %2, which is not an answer.</source>
        <translation>Das Programm hat %1 mit %2 beantwortet, das ist keine Antwort.</translation>
    </message>
    <message>
        <source>%1 when asked %2.</source>
        <translation>%1 auf die Frage %2.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>%1 lässt sich nicht starten: %2.</translation>
    </message>
    <message>
        <source>The engine exited with status %1</source>
        <translation>Das Programm hat sich mit Status %1 beendet</translation>
    </message>
    <message>
        <source>The engine was killed by signal %1 (%2)</source>
        <translation>Das Programm wurde durch Signal %1 (%2) beendet</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Not a turn of this board: write FROM-TO DROP, as D2-D7 F5.</source>
        <translation>Kein Zug auf diesem Brett: Schreibe VON-NACH SETZEN, etwa D2-D7 F5.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>That is not your piece.</source>
        <translation>Das ist nicht dein Stein.</translation>
    </message>
    <message>
        <source>Another piece captures more opponent&apos;s pieces than this one.</source>
        <translation>Ein anderer Stein schlägt mehr gegnerische Steine als dieser.</translation>
    </message>
    <message>
        <source>That is not a valid move.</source>
        <translation>Das ist kein gültiger Zug.</translation>
    </message>
    <message>
        <source>That slide ends the game: it takes no drop.</source>
        <translation>Dieser Schub beendet das Spiel: Es wird nichts gesetzt.</translation>
    </message>
    <message>
        <source>The turn needs the cell of its drop: FROM-TO DROP.</source>
        <translation>Der Zug braucht das Feld zum Setzen: VON-NACH SETZEN.</translation>
    </message>
    <message>
        <source>The bunny piece must be dropped at an empty point.</source>
        <translation>Der Hasenstein muss auf ein leeres Feld gesetzt werden.</translation>
    </message>
    <message>
        <source>The engine speaks protocol version %1; this program speaks %2 to %3.</source>
        <translation>Das Programm spricht Protokollversion %1; dieses Programm spricht %2 bis %3.</translation>
    </message>
    <message>
        <source>The engine cannot follow this game: its position is not the one its turns lead to.</source>
        <translation>Das Programm kann diesem Spiel nicht folgen: Seine Stellung ist nicht die, zu der seine Züge führen.</translation>
    </message>
    <message>
        <source>The command line is empty.</source>
        <translation>Die Befehlszeile ist leer.</translation>
    </message>
    <message>
        <source>Cannot make pipes for the engine: %1.</source>
        <translation>Für das Programm lassen sich keine Pipes anlegen: %1.</translation>
    </message>
    <message>
        <source>Cannot wait for the engine: %1</source>
        <translation>Auf das Programm lässt sich nicht warten: %1</translation>
    </message>
    <message>
        <source>Cannot write to the engine: %1</source>
        <translation>An das Programm lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>Cannot read from the engine: %1</source>
        <translation>Vom Programm lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>a line over %1 bytes or not of printable ASCII</source>
        <translation>eine Zeile über %1 Bytes oder nicht aus druckbarem ASCII</translation>
    </message>
    <message>
        <source>an answer over %1 bytes or a line over %2</source>
        <translation>eine Antwort über %1 Bytes oder eine Zeile über %2</translation>
    </message>
    <message>
        <source>Cannot open the engine log &quot;%1&quot;: %2.</source>
        <translation>Das Programmprotokoll „%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot; as the engine log: it is %2, not a file.</source>
        <translation>„%1“ taugt nicht als Programmprotokoll: Es ist %2, keine Datei.</translation>
    </message>
    <message>
        <source>%1 playouts</source>
        <translation>%1 Playouts</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Rules for Kelda v%1</source>
        <translation>Regeln für Kelda v%1</translation>
    </message>
    <message>
        <source>Kelda is an abstract board game for three players (Red, Green and Blue) with player-defined</source>
        <translation>Kelda ist ein abstraktes Brettspiel für drei Spieler (Rot, Grün und Blau), deren Zugfolge die</translation>
    </message>
    <message>
        <source>move order.</source>
        <translation>Spieler selbst bestimmen.</translation>
    </message>
    <message>
        <source>Red starts the game. Each turn the current player must (a) move, (b) capture, and (c) drop.</source>
        <translation>Rot beginnt. In jedem Zug muss der Spieler am Zug (a) ziehen, (b) schlagen und (c) setzen.</translation>
    </message>
    <message>
        <source>(a) The current player must move one of their pieces in a straight line in any of the six hexagonal</source>
        <translation>(a) Der Spieler am Zug muss einen seiner Steine in gerader Linie in eine der sechs Richtungen</translation>
    </message>
    <message>
        <source>     directions to land on a foreign cell; all intervening cells must be empty. The opponent who</source>
        <translation>     des Sechsecks ziehen und auf einem fremden Feld landen; alle Felder dazwischen müssen leer sein.</translation>
    </message>
    <message>
        <source>     owns the landing cell becomes the &quot;candidate&quot; and the other opponent becomes the &quot;bunny&quot;.</source>
        <translation>     Der Gegner, dem das Landefeld gehört, wird der „Kandidat“, der andere Gegner der „Hase“.</translation>
    </message>
    <message>
        <source>(b) All opponents&apos; pieces immediately adjacent to the landing cell are captured and removed. The</source>
        <translation>(b) Alle gegnerischen Steine direkt neben dem Landefeld werden geschlagen und entfernt. Der Spieler</translation>
    </message>
    <message>
        <source>     player must make the legal move that captures the most pieces; he may choose among equals.</source>
        <translation>     muss den erlaubten Zug spielen, der die meisten Steine schlägt; unter gleichen darf er wählen.</translation>
    </message>
    <message>
        <source>(c) The current player must then place a bunny piece on any empty point, unless a player has </source>
        <translation>(c) Dann muss der Spieler am Zug einen Hasenstein auf ein beliebiges leeres Feld setzen, außer wenn </translation>
    </message>
    <message>
        <source>     just been eliminated (in which case the game ends immediately).</source>
        <translation>     ein Spieler eben ausgeschieden ist (dann endet das Spiel sofort).</translation>
    </message>
    <message>
        <source>The candidate becomes the next player to move.</source>
        <translation>Der Kandidat ist als Nächster am Zug.</translation>
    </message>
    <message>
        <source>Play stops as soon as any player is eliminated. The player with the most pieces wins, else the</source>
        <translation>Das Spiel endet, sobald ein Spieler ausgeschieden ist. Es gewinnt, wer die meisten Steine hat, sonst</translation>
    </message>
    <message>
        <source>game is a tie between two players with an equal number of pieces left.</source>
        <translation>endet es unentschieden zwischen zwei Spielern mit gleich vielen verbliebenen Steinen.</translation>
    </message>
    <message>
        <source>If a player has no legal moves then they are eliminated and the game ends.</source>
        <translation>Hat ein Spieler keinen erlaubten Zug, scheidet er aus und das Spiel endet.</translation>
    </message>
    <message>
        <source>Notes on the Computer Players for Kelda v%1</source>
        <translation>Hinweise zu den Computerspielern von Kelda v%1</translation>
    </message>
    <message>
        <source>The following play styles are currently supported:</source>
        <translation>Zurzeit gibt es diese Spielstile:</translation>
    </message>
    <message>
        <source> &quot;You&quot;</source>
        <translation> „Du“</translation>
    </message>
    <message>
        <source>   A human player who specifies moves using the mouse. </source>
        <translation>   Ein Mensch, der seine Züge mit der Maus angibt. </translation>
    </message>
    <message>
        <source>   Select all three players as &quot;You&quot; to edit board positions.</source>
        <translation>   Wähle für alle drei Spieler „Du“, um Stellungen auf dem Brett zu bearbeiten.</translation>
    </message>
    <message>
        <source> &quot;Random&quot;</source>
        <translation> „Zufall“</translation>
    </message>
    <message>
        <source>   The computer chooses a random valid move each turn.</source>
        <translation>   Der Computer wählt in jedem Zug einen zufälligen gültigen Zug.</translation>
    </message>
    <message>
        <source> &quot;Stupid&quot;</source>
        <translation> „Dumm“</translation>
    </message>
    <message>
        <source>   The computer prefers moves that maximise its piece count over both opponents, while</source>
        <translation>   Der Computer bevorzugt Züge, die seine Steinzahl gegenüber beiden Gegnern am meisten erhöhen,</translation>
    </message>
    <message>
        <source>   minimising the number of pieces exposed to danger.</source>
        <translation>   und hält dabei die Zahl der bedrohten Steine möglichst klein.</translation>
    </message>
    <message>
        <source> &quot;Smart&quot;</source>
        <translation> „Schlau“</translation>
    </message>
    <message>
        <source>   The computer does the same material evaluation as the &quot;Stupid&quot; player, but also</source>
        <translation>   Der Computer bewertet das Material wie der Spieler „Dumm“, versucht aber außerdem,</translation>
    </message>
    <message>
        <source>   strives to retain control by prefering moves that maximise the chance of the next</source>
        <translation>   die Kontrolle zu behalten, und bevorzugt Züge, bei denen der nächste Spieler am ehesten</translation>
    </message>
    <message>
        <source>   player landing on one of its tiles.</source>
        <translation>   auf einem seiner Felder landet.</translation>
    </message>
    <message>
        <source>   Each computer player acts individually; there is *no* collusion against human opponents.</source>
        <translation>   Jeder Computerspieler handelt für sich; es gibt *keine* Absprache gegen menschliche Gegner.</translation>
    </message>
    <message>
        <source>To do list:</source>
        <translation>Noch zu tun:</translation>
    </message>
    <message>
        <source>  -- Match play.</source>
        <translation>  -- Turnierspiel.</translation>
    </message>
    <message>
        <source>  -- Draws are currently indicated as a win for the moving player rather than both surviving players.</source>
        <translation>  -- Ein Unentschieden wird zurzeit als Sieg des ziehenden Spielers angezeigt statt als eines der beiden Verbliebenen.</translation>
    </message>
    <message>
        <source>  -- Two player version?</source>
        <translation>  -- Eine Version für zwei Spieler?</translation>
    </message>
    <message>
        <source>How to Play Kelda v%1</source>
        <translation>Spielanleitung für Kelda v%1</translation>
    </message>
    <message>
        <source>Each turn you must:</source>
        <translation>In jedem Zug musst du:</translation>
    </message>
    <message>
        <source> 1.  Drag one of your pieces along one of the six hexagonal directions,</source>
        <translation> 1.  einen deiner Steine in eine der sechs Richtungen des Sechsecks ziehen,</translation>
    </message>
    <message>
        <source>      to land on the foreign cell that captures the most enemy pieces.</source>
        <translation>      bis auf das fremde Feld, das die meisten gegnerischen Steine schlägt.</translation>
    </message>
    <message>
        <source> 2.  Click on an empty cell to drop the bunny piece.</source>
        <translation> 2.  auf ein leeres Feld klicken, um den Hasenstein zu setzen.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Turn %1: %2 moved from %3 to %4 and captured %5. %6 wins.</source>
        <translation>Zug %1: %2 zog von %3 nach %4 und schlug %5. %6 gewinnt.</translation>
    </message>
    <message>
        <source>Turn %1: %2 moved from %3 to %4, captured %5 and dropped a %6 piece at %7.</source>
        <translation>Zug %1: %2 zog von %3 nach %4, schlug %5 und setzte einen Stein von %6 auf %7.</translation>
    </message>
    <message>
        <source>The starting position.</source>
        <translation>Die Anfangsstellung.</translation>
    </message>
    <message>
        <source>Turn %1: the position as it was loaded.</source>
        <translation>Zug %1: die Stellung, wie sie geladen wurde.</translation>
    </message>
    <message>
        <source>The turns before turn %1 do not lead to the position that was loaded, so they cannot be shown or taken back.</source>
        <translation>Die Züge vor Zug %1 führen nicht zur geladenen Stellung; sie lassen sich daher weder zeigen noch zurücknehmen.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>empty %1 tile</source>
        <translation>leeres Feld, %1</translation>
    </message>
    <message>
        <source>%1 piece on a %2 tile</source>
        <translation>Stein von %1 auf Feld, %2</translation>
    </message>
    <message>
        <source>%1: %2 to %3, captures %4</source>
        <translation>%1: %2 nach %3, schlägt %4</translation>
    </message>
    <message>
        <source>, wins</source>
        <translation>, gewinnt</translation>
    </message>
    <message>
        <source>, drops on %1</source>
        <translation>, setzt auf %1</translation>
    </message>
    <message>
        <source>%1. %2 %3 to %4, %5 captured</source>
        <translation>%1. %2 %3 nach %4, %5 geschlagen</translation>
    </message>
    <message>
        <source>, %1 next</source>
        <translation>, %1 als Nächster</translation>
    </message>
    <message>
        <source>Red %1, Green %2, Blue %3 pieces.</source>
        <translation>Steine: Rot %1, Grün %2, Blau %3.</translation>
    </message>
    <message>
        <source> %1 to play.</source>
        <translation> %1 ist am Zug.</translation>
    </message>
    <message>
        <source> No turn played yet.</source>
        <translation> Noch kein Zug gespielt.</translation>
    </message>
    <message>
        <source> Last turn, %1: %2.</source>
        <translation> Letzter Zug, %1: %2.</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Stupid</source>
        <translation>Dumm</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Schlau</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
</context>
</TS>
