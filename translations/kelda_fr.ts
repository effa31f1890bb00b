<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Announcements</name>
    <message>
        <source>Select Game -&gt; New Game to start again.</source>
        <translation>Choisissez Partie -&gt; Nouvelle partie pour recommencer.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>piece</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>pieces</source>
        <translation>pions</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, niveau %2</translation>
    </message>
    <message>
        <source>%1 wins with %2 %3; %4 and %5 are out.</source>
        <translation>%1 gagne avec %2 %3 ; %4 et %5 sont éliminés.</translation>
    </message>
    <message>
        <source>%1 wins: %2 %3 to %4; %5 is out.</source>
        <translation>%1 gagne : %2 %3 contre %4 ; %5 est éliminé.</translation>
    </message>
    <message>
        <source>%1 wins. %2</source>
        <translation>%1 gagne. %2</translation>
    </message>
    <message>
        <source>%1 (%2) could not play: nobody wins.</source>
        <translation>%1 (%2) n&apos;a pas pu jouer : personne ne gagne.</translation>
    </message>
    <message>
        <source>%1 (%2) is thinking.</source>
        <translation>%1 (%2) réfléchit.</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>À %1 de jouer.</translation>
    </message>
    <message>
        <source>%1 to play: pick its style on the right to go on.</source>
        <translation>À %1 de jouer : choisissez son style à droite pour continuer.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>About Kelda</source>
        <translation>À propos de Kelda</translation>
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
        <translation>%1 réfléchit.</translation>
    </message>
    <message>
        <source>Game over. %1</source>
        <translation>Partie terminée. %1</translation>
    </message>
</context>
<context>
    <name>CBoardPrinter</name>
    <message>
        <source>The page could not be printed: &quot;%1&quot; cannot be started.</source>
        <translation>La page n&apos;a pas pu être imprimée : « %1 » ne peut pas être lancé.</translation>
    </message>
</context>
<context>
    <name>CGameController</name>
    <message>
        <source>Sorry, I can;t see nay moves at the moment.</source>
        <translation>Désolé, je ne vois aucun coup pour le moment.</translation>
    </message>
    <message>
        <source>I suggest you move from %1 to %2, and drop a %3 piece at %4.</source>
        <translation>Je vous suggère de jouer de %1 à %2, puis de poser un pion de %3 en %4.</translation>
    </message>
    <message>
        <source>Press End to return to the game.</source>
        <translation>Appuyez sur Fin pour revenir à la partie.</translation>
    </message>
    <message>
        <source>Drag one of your pieces to move it.</source>
        <translation>Faites glisser l&apos;un de vos pions pour le déplacer.</translation>
    </message>
    <message>
        <source>The bunny piece must be dropped at an empty point.</source>
        <translation>Le pion lapin doit être posé sur une case vide.</translation>
    </message>
    <message>
        <source>That is not your piece.</source>
        <translation>Ce n&apos;est pas votre pion.</translation>
    </message>
    <message>
        <source>Another piece captures more opponent&apos;s pieces than this one.</source>
        <translation>Un autre pion prend plus de pions adverses que celui-ci.</translation>
    </message>
    <message>
        <source>Drag this piece to move it.</source>
        <translation>Faites glisser ce pion pour le déplacer.</translation>
    </message>
    <message>
        <source>That is not a valid move.</source>
        <translation>Ce n&apos;est pas un coup valide.</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>À %1 de jouer.</translation>
    </message>
    <message>
        <source>%1 to drop a %2 bunny piece.</source>
        <translation>À %1 de poser un pion lapin de %2.</translation>
    </message>
    <message>
        <source> Press End to return to the game.</source>
        <translation> Appuyez sur Fin pour revenir à la partie.</translation>
    </message>
    <message>
        <source>%1 (%2) failed: %3 Pick its style on the right to go on.</source>
        <translation>%1 (%2) a échoué : %3 Choisissez son style à droite pour continuer.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2) : %3</translation>
    </message>
</context>
<context>
    <name>CHandbook</name>
    <message>
        <source>Kelda Handbook</source>
        <translation>Manuel de Kelda</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>a word of the handbook</source>
        <translation>un mot du manuel</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>qrc:/handbook/handbook.html</source>
        <translation>qrc:/handbook/handbook_fr.html</translation>
    </message>
</context>
<context>
    <name>CKeldaApp</name>
    <message>
        <source>Kelda, a board game for three players on a hexagonal board.</source>
        <translation>Kelda, un jeu de plateau pour trois joueurs sur un plateau hexagonal.</translation>
    </message>
    <message>
        <source>A saved game (.kld) to open.</source>
        <translation>Une partie enregistrée (.kld) à ouvrir.</translation>
    </message>
</context>
<context>
    <name>CKeldaView</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Move this piece with the arrow keys, then press Space.</source>
        <translation>Déplacez ce pion avec les flèches, puis appuyez sur Espace.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Sorry, I can;t see nay moves at the moment.</source>
        <translation>Désolé, je ne vois aucun coup pour le moment.</translation>
    </message>
    <message>
        <source>The Expert is thinking.</source>
        <translation>L&apos;Expert réfléchit.</translation>
    </message>
    <message>
        <source>At the start: </source>
        <translation>Au départ : </translation>
    </message>
    <message>
        <source>At turn %1: </source>
        <translation>Au tour %1 : </translation>
    </message>
    <message>
        <source>The Expert suggests you drop a %1 piece at %2 (win chance %3%).</source>
        <translation>L&apos;Expert vous suggère de poser un pion de %1 en %2 (chance de gain %3 %).</translation>
    </message>
    <message>
        <source>The Expert suggests you move from %1 to %2, and drop a %3 piece at %4 (win chance %5%).</source>
        <translation>L&apos;Expert vous suggère de jouer de %1 à %2, puis de poser un pion de %3 en %4 (chance de gain %5 %).</translation>
    </message>
    <message>
        <source>Kelda Document (*.kld);;All Files (*)</source>
        <translation>Document Kelda (*.kld);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Expert &amp;Level</source>
        <translation>Ni&amp;veau de l&apos;Expert</translation>
    </message>
    <message>
        <source>Drag a piece to move it.</source>
        <translation>Faites glisser un pion pour le déplacer.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Notes on Computer Players</source>
        <translation>Notes sur les joueurs ordinateur</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Enter Turn</source>
        <translation>Saisir un tour</translation>
    </message>
    <message>
        <source>Turn, as D2-D7 F5 (from D2 to D7, the bunny piece dropped on F5):</source>
        <translation>Tour, sous la forme D2-D7 F5 (de D2 à D7, le pion lapin posé en F5) :</translation>
    </message>
</context>
<context>
    <name>CMoveView</name>
    <message>
        <source>Move list</source>
        <translation>Liste des coups</translation>
    </message>
    <message>
        <source>Style of %1</source>
        <translation>Style de %1</translation>
    </message>
    <message>
        <source>Click on a move you&apos;d like to see.</source>
        <translation>Cliquez sur un coup que vous voulez voir.</translation>
    </message>
    <message>
        <source>*Win*</source>
        <translation>*Gagné*</translation>
    </message>
</context>
<context>
    <name>COutsideEngines</name>
    <message>
        <source>The engine needs a name, without spaces around it.</source>
        <translation>Le moteur a besoin d&apos;un nom, sans espaces autour.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Le nom est trop long : %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Another engine has that name.</source>
        <translation>Un autre moteur porte ce nom.</translation>
    </message>
    <message>
        <source>The command line is too long.</source>
        <translation>La ligne de commande est trop longue.</translation>
    </message>
</context>
<context>
    <name>COutsideEnginesDlg</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Outside Engines</source>
        <translation>Moteurs externes</translation>
    </message>
    <message>
        <source>Programs that play a seat over the engine protocol. Each one added can be picked in every seat&apos;s selector.</source>
        <translation>Programmes qui jouent une place par le protocole des moteurs. Chacun de ceux ajoutés peut être choisi dans le sélecteur de chaque place.</translation>
    </message>
    <message>
        <source>Outside engines</source>
        <translation>Moteurs externes</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Testing %1...</source>
        <translation>Test de %1...</translation>
    </message>
    <message>
        <source>%1 works: it speaks protocol version %2.</source>
        <translation>%1 fonctionne : il parle la version %2 du protocole.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 a échoué : %2</translation>
    </message>
    <message>
        <source>Add an Outside Engine</source>
        <translation>Ajouter un moteur externe</translation>
    </message>
    <message>
        <source>Edit an Outside Engine</source>
        <translation>Modifier un moteur externe</translation>
    </message>
    <message>
        <source>Remove the outside engine &quot;%1&quot;? A seat that plays it becomes a person&apos;s again.</source>
        <translation>Supprimer le moteur externe « %1 » ? Une place qu&apos;il joue redevient celle d&apos;une personne.</translation>
    </message>
    <message>
        <source>The command is run as it is, without a shell: put quotes around a word with spaces in it.</source>
        <translation>La commande est lancée telle quelle, sans shell : mettez entre guillemets un mot qui contient des espaces.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Command line:</source>
        <translation>&amp;Ligne de commande :</translation>
    </message>
</context>
<context>
    <name>CSeatWorker</name>
    <message>
        <source>There is no style called &quot;%1&quot;.</source>
        <translation>Il n&apos;existe aucun style nommé « %1 ».</translation>
    </message>
</context>
<context>
    <name>CWinChancePane</name>
    <message>
        <source>Win chances</source>
        <translation>Chances de gain</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Turn %1, %2</source>
        <translation>Tour %1, %2</translation>
    </message>
    <message>
        <source>: not analysed yet</source>
        <translation> : pas encore analysé</translation>
    </message>
    <message>
        <source> - a mistake, losing %1</source>
        <translation> - une erreur, qui coûte %1</translation>
    </message>
    <message>
        <source> - a blunder, losing %1</source>
        <translation> - une gaffe, qui coûte %1</translation>
    </message>
    <message>
        <source>Analysing: %1 of %2 turns</source>
        <translation>Analyse : %1 tours sur %2</translation>
    </message>
    <message>
        <source>Analysing the position</source>
        <translation>Analyse de la position</translation>
    </message>
    <message>
        <source>No game analysed yet.</source>
        <translation>Aucune partie analysée pour le moment.</translation>
    </message>
    <message>
        <source>turn %1, %2, a mistake</source>
        <translation>tour %1, %2, une erreur</translation>
    </message>
    <message>
        <source>turn %1, %2, a blunder</source>
        <translation>tour %1, %2, une gaffe</translation>
    </message>
    <message>
        <source> Marked: %1.</source>
        <translation> Marqués : %1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...	Ctrl+Shift+S</source>
        <translation>Enregistrer &amp;sous...	Ctrl+Maj+S</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimer le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Afficher des pages entières
Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configuration de l&apos;i&amp;mpression...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Changer l&apos;imprimante et les options d&apos;impression
Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Quitter	Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application ; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>&amp;New Game	F2</source>
        <translation>&amp;Nouvelle partie	F2</translation>
    </message>
    <message>
        <source>Start a new game
New Game</source>
        <translation>Commencer une nouvelle partie
Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Restart Turn</source>
        <translation>&amp;Recommencer le tour</translation>
    </message>
    <message>
        <source>Restart the current turn
Restart Turn</source>
        <translation>Recommencer le tour en cours
Recommencer le tour</translation>
    </message>
    <message>
        <source>&amp;Suggest Move</source>
        <translation>&amp;Suggérer un coup</translation>
    </message>
    <message>
        <source>Suggest a good move
Suggest Move</source>
        <translation>Suggérer un bon coup
Suggérer un coup</translation>
    </message>
    <message>
        <source>Ask the &amp;Expert	Ctrl+E</source>
        <translation>Demander à l&apos;&amp;Expert	Ctrl+E</translation>
    </message>
    <message>
        <source>Ask the Expert for a move and the chance of winning with it</source>
        <translation>Demander à l&apos;Expert un coup et la chance de gagner avec lui</translation>
    </message>
    <message>
        <source>&amp;1 (fastest)</source>
        <translation>&amp;1 (le plus rapide)</translation>
    </message>
    <message>
        <source>The Expert plays 100 playouts a turn</source>
        <translation>L&apos;Expert joue 100 parties simulées par tour</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>The Expert plays 200 playouts a turn</source>
        <translation>L&apos;Expert joue 200 parties simulées par tour</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>The Expert plays 400 playouts a turn</source>
        <translation>L&apos;Expert joue 400 parties simulées par tour</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>The Expert plays 800 playouts a turn</source>
        <translation>L&apos;Expert joue 800 parties simulées par tour</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>The Expert plays 1,600 playouts a turn</source>
        <translation>L&apos;Expert joue 1 600 parties simulées par tour</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>The Expert plays 3,200 playouts a turn</source>
        <translation>L&apos;Expert joue 3 200 parties simulées par tour</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>The Expert plays 6,400 playouts a turn</source>
        <translation>L&apos;Expert joue 6 400 parties simulées par tour</translation>
    </message>
    <message>
        <source>&amp;8 (strongest)</source>
        <translation>&amp;8 (le plus fort)</translation>
    </message>
    <message>
        <source>The Expert plays 12,800 playouts a turn</source>
        <translation>L&apos;Expert joue 12 800 parties simulées par tour</translation>
    </message>
    <message>
        <source>&amp;Undo Turn	Ctrl+Z</source>
        <translation>&amp;Annuler le tour	Ctrl+Z</translation>
    </message>
    <message>
        <source>Take back the last turn</source>
        <translation>Reprendre le dernier tour</translation>
    </message>
    <message>
        <source>Re&amp;do Turn	Ctrl+Y</source>
        <translation>Ré&amp;tablir le tour	Ctrl+Y</translation>
    </message>
    <message>
        <source>Play again the turn taken back</source>
        <translation>Rejouer le tour repris</translation>
    </message>
    <message>
        <source>&amp;Outside Engines...</source>
        <translation>&amp;Moteurs externes...</translation>
    </message>
    <message>
        <source>Add, edit, remove and test the programs that can play a seat</source>
        <translation>Ajouter, modifier, supprimer et tester les programmes qui peuvent jouer une place</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Actua&amp;liser</translation>
    </message>
    <message>
        <source>Refresh the board view</source>
        <translation>Redessiner le plateau</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>No animation</source>
        <translation>Aucune animation</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>Slow animation</source>
        <translation>Animation lente</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>Medium animation</source>
        <translation>Animation moyenne</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>Fast animation</source>
        <translation>Animation rapide</translation>
    </message>
    <message>
        <source>&amp;Flash Captures</source>
        <translation>&amp;Faire clignoter les prises</translation>
    </message>
    <message>
        <source>Flash pieces about to be captured</source>
        <translation>Faire clignoter les pions sur le point d&apos;être pris</translation>
    </message>
    <message>
        <source>Show &amp;Labels</source>
        <translation>Afficher les &amp;repères</translation>
    </message>
    <message>
        <source>Show board labels</source>
        <translation>Afficher les repères du plateau</translation>
    </message>
    <message>
        <source>&amp;Guides</source>
        <translation>&amp;Guides</translation>
    </message>
    <message>
        <source>Mark the last turn, the player to move and the cells a picked piece may land on</source>
        <translation>Marquer le dernier tour, le joueur qui a la main et les cases où un pion pris en main peut arriver</translation>
    </message>
    <message>
        <source>&amp;Win Chances	F8</source>
        <translation>&amp;Chances de gain	F8</translation>
    </message>
    <message>
        <source>Show or hide each player&apos;s chance of winning over the game</source>
        <translation>Afficher ou masquer la chance de gain de chaque joueur au fil de la partie</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <translation>&amp;Plein écran	F11</translation>
    </message>
    <message>
        <source>Show the window over the whole screen, or as it was before
Full Screen</source>
        <translation>Afficher la fenêtre sur tout l&apos;écran, ou comme avant
Plein écran</translation>
    </message>
    <message>
        <source>&amp;Kelda Handbook	F1</source>
        <translation>&amp;Manuel de Kelda	F1</translation>
    </message>
    <message>
        <source>Open the handbook: the rules, how to play, the Expert, the files and the settings
Handbook</source>
        <translation>Ouvrir le manuel : les règles, comment jouer, l&apos;Expert, les fichiers et les réglages
Manuel</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>How to play the game</source>
        <translation>Comment jouer à ce jeu</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>Show rules</source>
        <translation>Afficher les règles</translation>
    </message>
    <message>
        <source>&amp;Notes on Computer Players</source>
        <translation>&amp;Notes sur les joueurs ordinateur</translation>
    </message>
    <message>
        <source>Notes on the computer players</source>
        <translation>Notes sur les joueurs ordinateur</translation>
    </message>
    <message>
        <source>&amp;About Kelda...</source>
        <translation>&amp;À propos de Kelda...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection et la placer dans le presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copier la sélection et la placer dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insérer le contenu du presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passer au volet suivant de la fenêtre
Volet suivant</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revenir au volet précédent de la fenêtre
Volet précédent</translation>
    </message>
    <message>
        <source>Describe &amp;Position	Ctrl+D</source>
        <translation>&amp;Décrire la position	Ctrl+D</translation>
    </message>
    <message>
        <source>Say and show the piece counts, whose turn it is and the last turn</source>
        <translation>Dire et montrer le nombre de pions, à qui de jouer et le dernier tour</translation>
    </message>
    <message>
        <source>Enter &amp;Turn...	Ctrl+T</source>
        <translation>Sa&amp;isir un tour...	Ctrl+T</translation>
    </message>
    <message>
        <source>Type a turn to play, as D2-D7 F5: from D2 to D7, the bunny piece dropped on F5</source>
        <translation>Taper un tour à jouer, sous la forme D2-D7 F5 : de D2 à D7, le pion lapin posé en F5</translation>
    </message>
    <message>
        <source>Tile &amp;Marks</source>
        <translation>&amp;Marques des cases</translation>
    </message>
    <message>
        <source>Mark every tile and piece with its colour&apos;s letter, for colours hard to tell apart</source>
        <translation>Marquer chaque case et chaque pion de la lettre de sa couleur, pour les couleurs difficiles à distinguer</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a file.</source>
        <translation>Impossible de lire « %1 » : c&apos;est %2, pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot save to &quot;%1&quot;: it is %2, not a file.</source>
        <translation>Impossible d&apos;enregistrer dans « %1 » : c&apos;est %2, pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot save to &quot;%1&quot;: the file is read-only.</source>
        <translation>Impossible d&apos;enregistrer dans « %1 » : le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file changed while it was read.</source>
        <translation>Impossible de lire « %1 » : le fichier a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelda game that can be loaded. It is larger than any saved game (over %2 MiB).</source>
        <translation>« %1 » n&apos;est pas une partie Kelda que l&apos;on peut charger. Le fichier est plus grand que toute partie enregistrée (plus de %2 Mio).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelda game that can be loaded. %2</source>
        <translation>« %1 » n&apos;est pas une partie Kelda que l&apos;on peut charger. %2</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;, but its folder could not be synced: %2.</source>
        <translation>« %1 » a été enregistré, mais son dossier n&apos;a pas pu être synchronisé : %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot save to &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a device or pipe</source>
        <translation>un périphérique ou un tube</translation>
    </message>
    <message>
        <source>The file ends before the saved game does.</source>
        <translation>Le fichier se termine avant la partie enregistrée.</translation>
    </message>
    <message>
        <source>Turn %1 names player %2 as its %3; players are 1 to 3.</source>
        <translation>Le tour %1 donne le joueur %2 comme %3 ; les joueurs vont de 1 à 3.</translation>
    </message>
    <message>
        <source>mover</source>
        <translation>joueur</translation>
    </message>
    <message>
        <source>candidate</source>
        <translation>candidat</translation>
    </message>
    <message>
        <source>bunny</source>
        <translation>lapin</translation>
    </message>
    <message>
        <source>Turn %1 has its %2 cell at %3, which is not on the board.</source>
        <translation>Le tour %1 a sa case %2 en %3, qui n&apos;est pas sur le plateau.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>de départ</translation>
    </message>
    <message>
        <source>landing</source>
        <translation>d&apos;arrivée</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>de pose</translation>
    </message>
    <message>
        <source>Turn %1 has the winner flag %2; the flag is 0 or 1.</source>
        <translation>Le tour %1 a l&apos;indicateur de victoire %2 ; l&apos;indicateur vaut 0 ou 1.</translation>
    </message>
    <message>
        <source>Turn %1 captures %2 pieces; a turn captures 0 to 6.</source>
        <translation>Le tour %1 prend %2 pions ; un tour en prend de 0 à 6.</translation>
    </message>
    <message>
        <source>The file is too short to be a saved game: it has %1 bytes, and a game without turns has %2.</source>
        <translation>Le fichier est trop court pour une partie enregistrée : il a %1 octets, et une partie sans tour en a %2.</translation>
    </message>
    <message>
        <source>The file gives a negative number of turns (%1).</source>
        <translation>Le fichier indique un nombre négatif de tours (%1).</translation>
    </message>
    <message>
        <source>The file is shorter than a saved game of %1 turns: it has %2 bytes instead of %3.</source>
        <translation>Le fichier est plus court qu&apos;une partie enregistrée de %1 tours : il a %2 octets au lieu de %3.</translation>
    </message>
    <message>
        <source>The file is longer than a saved game of %1 turns: it has %2 bytes instead of %3.</source>
        <translation>Le fichier est plus long qu&apos;une partie enregistrée de %1 tours : il a %2 octets au lieu de %3.</translation>
    </message>
    <message>
        <source>The board size is %1; Kelda plays on a board of size %2.</source>
        <translation>La taille du plateau est %1 ; Kelda se joue sur un plateau de taille %2.</translation>
    </message>
    <message>
        <source>The grid width is %1; Kelda uses a grid of width %2.</source>
        <translation>La largeur de la grille est %1 ; Kelda utilise une grille de largeur %2.</translation>
    </message>
    <message>
        <source>The style of %1 is %2; styles are 0 to %3.</source>
        <translation>Le style de %1 est %2 ; les styles vont de 0 à %3.</translation>
    </message>
    <message>
        <source>The player to move is %1; players are 1 to 3.</source>
        <translation>Le joueur qui a la main est %1 ; les joueurs vont de 1 à 3.</translation>
    </message>
    <message>
        <source>Cell %1 holds %2; a cell holds 0 to 3.</source>
        <translation>La case %1 contient %2 ; une case contient de 0 à 3.</translation>
    </message>
    <message>
        <source>Cell %1 is off the board but holds a piece.</source>
        <translation>La case %1 est hors du plateau mais porte un pion.</translation>
    </message>
    <message>
        <source>The count of %1 pieces is %2, but the board holds %3.</source>
        <translation>Le nombre de pions de %1 est %2, mais le plateau en porte %3.</translation>
    </message>
    <message>
        <source>The count of empty cells is %1, but the board has %2.</source>
        <translation>Le nombre de cases vides est %1, mais le plateau en a %2.</translation>
    </message>
    <message>
        <source>The engine did not stop within %1 ms.</source>
        <translation>Le moteur ne s&apos;est pas arrêté en %1 ms.</translation>
    </message>
    <message>
        <source>The engine did not answer %1 within %2 ms.</source>
        <translation>Le moteur n&apos;a pas répondu à %1 en %2 ms.</translation>
    </message>
    <message>
        <source>The engine refused %1: %2</source>
        <translation>Le moteur a refusé %1 : %2</translation>
    </message>
    <message>
        <source>The engine chose %1, which is not a legal turn: %2</source>
        <translation>Le moteur a choisi %1, qui n&apos;est pas un tour permis : %2</translation>
    </message>
    <message>
        <source>The engine answered %1 with %2, which is not an answer.</source>
        <translation>Le moteur a répondu à %1 par %2, qui n&apos;est pas une réponse.</translation>
    </message>
    <message>
        <source>%1 when asked %2.</source>
        <translation>%1 à la question %2.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Impossible de lancer %1 : %2.</translation>
    </message>
    <message>
        <source>The engine exited with status %1</source>
        <translation>Le moteur s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>The engine was killed by signal %1 (%2)</source>
        <translation>Le moteur a été tué par le signal %1 (%2)</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Not a turn of this board: write FROM-TO DROP, as D2-D7 F5.</source>
        <translation>Ce n&apos;est pas un tour de ce plateau : écrivez DE-À POSE, comme D2-D7 F5.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>That is not your piece.</source>
        <translation>Ce n&apos;est pas votre pion.</translation>
    </message>
    <message>
        <source>Another piece captures more opponent&apos;s pieces than this one.</source>
        <translation>Un autre pion prend plus de pions adverses que celui-ci.</translation>
    </message>
    <message>
        <source>That is not a valid move.</source>
        <translation>Ce n&apos;est pas un coup valide.</translation>
    </message>
    <message>
        <source>That slide ends the game: it takes no drop.</source>
        <translation>Cette glissade termine la partie : elle ne prend pas de pose.</translation>
    </message>
    <message>
        <source>The turn needs the cell of its drop: FROM-TO DROP.</source>
        <translation>Le tour a besoin de la case de sa pose : DE-À POSE.</translation>
    </message>
    <message>
        <source>The bunny piece must be dropped at an empty point.</source>
        <translation>Le pion lapin doit être posé sur une case vide.</translation>
    </message>
    <message>
        <source>The engine speaks protocol version %1; this program speaks %2 to %3.</source>
        <translation>Le moteur parle la version %1 du protocole ; ce programme parle les versions %2 à %3.</translation>
    </message>
    <message>
        <source>The engine cannot follow this game: its position is not the one its turns lead to.</source>
        <translation>Le moteur ne peut pas suivre cette partie : sa position n&apos;est pas celle où mènent ses tours.</translation>
    </message>
    <message>
        <source>The command line is empty.</source>
        <translation>La ligne de commande est vide.</translation>
    </message>
    <message>
        <source>Cannot make pipes for the engine: %1.</source>
        <translation>Impossible de créer les tubes du moteur : %1.</translation>
    </message>
    <message>
        <source>Cannot wait for the engine: %1</source>
        <translation>Impossible d&apos;attendre le moteur : %1</translation>
    </message>
    <message>
        <source>Cannot write to the engine: %1</source>
        <translation>Impossible d&apos;écrire au moteur : %1</translation>
    </message>
    <message>
        <source>Cannot read from the engine: %1</source>
        <translation>Impossible de lire le moteur : %1</translation>
    </message>
    <message>
        <source>a line over %1 bytes or not of printable ASCII</source>
        <translation>une ligne de plus de %1 octets ou pas en ASCII imprimable</translation>
    </message>
    <message>
        <source>an answer over %1 bytes or a line over %2</source>
        <translation>une réponse de plus de %1 octets ou une ligne de plus de %2</translation>
    </message>
    <message>
        <source>Cannot open the engine log &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir le journal des moteurs « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot; as the engine log: it is %2, not a file.</source>
        <translation>Impossible d&apos;utiliser « %1 » comme journal des moteurs : c&apos;est %2, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 playouts</source>
        <translation>%1 parties simulées</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Rules for Kelda v%1</source>
        <translation>Règles de Kelda v%1</translation>
    </message>
    <message>
        <source>Kelda is an abstract board game for three players (Red, Green and Blue) with player-defined</source>
        <translation>Kelda est un jeu de plateau abstrait pour trois joueurs (Rouge, Vert et Bleu) dont les joueurs</translation>
    </message>
    <message>
        <source>move order.</source>
        <translation>décident eux-mêmes de l&apos;ordre du jeu.</translation>
    </message>
    <message>
        <source>Red starts the game. Each turn the current player must (a) move, (b) capture, and (c) drop.</source>
        <translation>Rouge commence. À chaque tour, le joueur qui a la main doit (a) glisser, (b) prendre et (c) poser.</translation>
    </message>
    <message>
        <source>(a) The current player must move one of their pieces in a straight line in any of the six hexagonal</source>
        <translation>(a) Le joueur qui a la main doit faire glisser l&apos;un de ses pions en ligne droite dans l&apos;une des six</translation>
    </message>
    <message>
        <source>     directions to land on a foreign cell; all intervening cells must be empty. The opponent who</source>
        <translation>     directions de l&apos;hexagone jusqu&apos;à une case étrangère ; toutes les cases entre les deux doivent être</translation>
    </message>
    <message>
        <source>     owns the landing cell becomes the &quot;candidate&quot; and the other opponent becomes the &quot;bunny&quot;.</source>
        <translation>     vides. L&apos;adversaire à qui appartient la case d&apos;arrivée devient le « candidat », l&apos;autre le « lapin ».</translation>
    </message>
    <message>
        <source>(b) All opponents&apos; pieces immediately adjacent to the landing cell are captured and removed. The</source>
        <translation>(b) Tous les pions adverses voisins immédiats de la case d&apos;arrivée sont pris et retirés. Le joueur</translation>
    </message>
    <message>
        <source>     player must make the legal move that captures the most pieces; he may choose among equals.</source>
        <translation>     doit jouer le coup permis qui prend le plus de pions ; entre coups égaux, il choisit.</translation>
    </message>
    <message>
        <source>(c) The current player must then place a bunny piece on any empty point, unless a player has </source>
        <translation>(c) Le joueur qui a la main doit ensuite poser un pion lapin sur une case vide, sauf si un joueur </translation>
    </message>
    <message>
        <source>     just been eliminated (in which case the game ends immediately).</source>
        <translation>     vient d&apos;être éliminé (auquel cas la partie s&apos;arrête aussitôt).</translation>
    </message>
    <message>
        <source>The candidate becomes the next player to move.</source>
        <translation>Le candidat devient le prochain joueur à jouer.</translation>
    </message>
    <message>
        <source>Play stops as soon as any player is eliminated. The player with the most pieces wins, else the</source>
        <translation>La partie s&apos;arrête dès qu&apos;un joueur est éliminé. Le joueur qui a le plus de pions gagne, sinon la</translation>
    </message>
    <message>
        <source>game is a tie between two players with an equal number of pieces left.</source>
        <translation>partie est nulle entre deux joueurs auxquels il reste autant de pions.</translation>
    </message>
    <message>
        <source>If a player has no legal moves then they are eliminated and the game ends.</source>
        <translation>Un joueur qui n&apos;a aucun coup permis est éliminé et la partie s&apos;arrête.</translation>
    </message>
    <message>
        <source>Notes on the Computer Players for Kelda v%1</source>
        <translation>Notes sur les joueurs ordinateur de Kelda v%1</translation>
    </message>
    <message>
        <source>The following play styles are currently supported:</source>
        <translation>Les styles de jeu suivants sont disponibles :</translation>
    </message>
    <message>
        <source> &quot;You&quot;</source>
        <translation> « Vous »</translation>
    </message>
    <message>
        <source>   A human player who specifies moves using the mouse. </source>
        <translation>   Une personne qui indique ses coups avec la souris. </translation>
    </message>
    <message>
        <source>   Select all three players as &quot;You&quot; to edit board positions.</source>
        <translation>   Choisissez « Vous » pour les trois joueurs pour modifier des positions.</translation>
    </message>
    <message>
        <source> &quot;Random&quot;</source>
        <translation> « Hasard »</translation>
    </message>
    <message>
        <source>   The computer chooses a random valid move each turn.</source>
        <translation>   L&apos;ordinateur choisit à chaque tour un coup valide au hasard.</translation>
    </message>
    <message>
        <source> &quot;Stupid&quot;</source>
        <translation> « Bête »</translation>
    </message>
    <message>
        <source>   The computer prefers moves that maximise its piece count over both opponents, while</source>
        <translation>   L&apos;ordinateur préfère les coups qui maximisent son nombre de pions face aux deux adversaires,</translation>
    </message>
    <message>
        <source>   minimising the number of pieces exposed to danger.</source>
        <translation>   tout en réduisant au minimum le nombre de pions exposés au danger.</translation>
    </message>
    <message>
        <source> &quot;Smart&quot;</source>
        <translation> « Malin »</translation>
    </message>
    <message>
        <source>   The computer does the same material evaluation as the &quot;Stupid&quot; player, but also</source>
        <translation>   L&apos;ordinateur évalue le matériel comme le joueur « Bête », mais cherche aussi à garder</translation>
    </message>
    <message>
        <source>   strives to retain control by prefering moves that maximise the chance of the next</source>
        <translation>   la main en préférant les coups qui rendent le plus probable que le joueur suivant</translation>
    </message>
    <message>
        <source>   player landing on one of its tiles.</source>
        <translation>   arrive sur l&apos;une de ses cases.</translation>
    </message>
    <message>
        <source>   Each computer player acts individually; there is *no* collusion against human opponents.</source>
        <translation>   Chaque joueur ordinateur agit seul ; il n&apos;y a *aucune* entente contre les adversaires humains.</translation>
    </message>
    <message>
        <source>To do list:</source>
        <translation>Reste à faire :</translation>
    </message>
    <message>
        <source>  -- Match play.</source>
        <translation>  -- Jeu en match.</translation>
    </message>
    <message>
        <source>  -- Draws are currently indicated as a win for the moving player rather than both surviving players.</source>
        <translation>  -- Une partie nulle est pour le moment indiquée comme gagnée par le joueur qui joue, non par les deux survivants.</translation>
    </message>
    <message>
        <source>  -- Two player version?</source>
        <translation>  -- Une version pour deux joueurs ?</translation>
    </message>
    <message>
        <source>How to Play Kelda v%1</source>
        <translation>Comment jouer à Kelda v%1</translation>
    </message>
    <message>
        <source>Each turn you must:</source>
        <translation>À chaque tour, vous devez :</translation>
    </message>
    <message>
        <source> 1.  Drag one of your pieces along one of the six hexagonal directions,</source>
        <translation> 1.  faire glisser l&apos;un de vos pions dans l&apos;une des six directions de l&apos;hexagone,</translation>
    </message>
    <message>
        <source>      to land on the foreign cell that captures the most enemy pieces.</source>
        <translation>      jusqu&apos;à la case étrangère qui prend le plus de pions adverses.</translation>
    </message>
    <message>
        <source> 2.  Click on an empty cell to drop the bunny piece.</source>
        <translation> 2.  cliquer sur une case vide pour poser le pion lapin.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Turn %1: %2 moved from %3 to %4 and captured %5. %6 wins.</source>
        <translation>Tour %1 : %2 a joué de %3 à %4 et a pris %5. %6 gagne.</translation>
    </message>
    <message>
        <source>Turn %1: %2 moved from %3 to %4, captured %5 and dropped a %6 piece at %7.</source>
        <translation>Tour %1 : %2 a joué de %3 à %4, a pris %5 et a posé un pion de %6 en %7.</translation>
    </message>
    <message>
        <source>The starting position.</source>
        <translation>La position de départ.</translation>
    </message>
    <message>
        <source>Turn %1: the position as it was loaded.</source>
        <translation>Tour %1 : la position telle qu&apos;elle a été chargée.</translation>
    </message>
    <message>
        <source>The turns before turn %1 do not lead to the position that was loaded, so they cannot be shown or taken back.</source>
        <translation>Les tours avant le tour %1 ne mènent pas à la position chargée : ils ne peuvent être ni montrés ni repris.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verte</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleue</translation>
    </message>
    <message>
        <source>empty %1 tile</source>
        <translation>case %1 vide</translation>
    </message>
    <message>
        <source>%1 piece on a %2 tile</source>
        <translation>pion de %1 sur une case %2</translation>
    </message>
    <message>
        <source>%1: %2 to %3, captures %4</source>
        <translation>%1 : %2 à %3, prend %4</translation>
    </message>
    <message>
        <source>, wins</source>
        <translation>, gagne</translation>
    </message>
    <message>
        <source>, drops on %1</source>
        <translation>, pose en %1</translation>
    </message>
    <message>
        <source>%1. %2 %3 to %4, %5 captured</source>
        <translation>%1. %2 %3 à %4, %5 pris</translation>
    </message>
    <message>
        <source>, %1 next</source>
        <translation>, puis %1</translation>
    </message>
    <message>
        <source>Red %1, Green %2, Blue %3 pieces.</source>
        <translation>Pions : Rouge %1, Vert %2, Bleu %3.</translation>
    </message>
    <message>
        <source> %1 to play.</source>
        <translation> À %1 de jouer.</translation>
    </message>
    <message>
        <source> No turn played yet.</source>
        <translation> Aucun tour joué pour le moment.</translation>
    </message>
    <message>
        <source> Last turn, %1: %2.</source>
        <translation> Dernier tour, %1 : %2.</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Stupid</source>
        <translation>Bête</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Malin</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
</TS>
