<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>quillon::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über Quillon</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später</translation>
    </message>
    <message>
        <source>Elimination tournaments of 16 to 128 players on bracket charts.</source>
        <translation>K.-o.-Turniere mit 16 bis 128 Spielern auf Turnierbäumen.</translation>
    </message>
    <message>
        <source>Open the Quillon web page in your browser</source>
        <translation>Die Quillon-Webseite im Browser öffnen</translation>
    </message>
    <message>
        <source>Quillon web page</source>
        <translation>Quillon-Webseite</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>quillon::BoardPrint</name>
    <message>
        <source>No table yet</source>
        <translation>Noch kein Tisch</translation>
    </message>
    <message>
        <source>Games won: ________    ________</source>
        <translation>Gewonnene Spiele: ________    ________</translation>
    </message>
    <message>
        <source>Signatures: ____________________    ____________________</source>
        <translation>Unterschriften: ____________________    ____________________</translation>
    </message>
    <message>
        <source>: free</source>
        <translation>: frei</translation>
    </message>
    <message>
        <source>Up next:</source>
        <translation>Als Nächstes:</translation>
    </message>
    <message>
        <source>Call sheet</source>
        <translation>Aufrufliste</translation>
    </message>
    <message>
        <source>Match %1, losers&apos; round %2</source>
        <translation>Spiel %1, Verliererrunde %2</translation>
    </message>
    <message>
        <source>Match %1, round %2</source>
        <translation>Spiel %1, Runde %2</translation>
    </message>
    <message>
        <source>losers&apos; round %1</source>
        <translation>Verliererrunde %1</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>%1 %2: %3 - %4 v %5</source>
        <translation>%1 %2: %3 - %4 gegen %5</translation>
    </message>
    <message>
        <source>%1 - %2 v %3</source>
        <translation>%1 - %2 gegen %3</translation>
    </message>
</context>
<context>
    <name>quillon::ChartAccessibility</name>
    <message>
        <source>match %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Table of %1: %2</source>
        <translation>Tisch für %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>not entered</source>
        <translation>nicht eingetragen</translation>
    </message>
    <message>
        <source>Playable matches: %1</source>
        <translation>Spielbare Partien: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stand: %1</translation>
    </message>
    <message>
        <source>Enter records this player as the winner; Delete clears the result</source>
        <translation>Enter trägt diesen Spieler als Sieger ein; Entf löscht das Ergebnis</translation>
    </message>
    <message>
        <source>T on a seat of this match chooses its table</source>
        <translation>T auf einem Platz dieses Spiels wählt den Tisch</translation>
    </message>
    <message>
        <source>G on the seat enters its games won</source>
        <translation>G auf dem Platz trägt die gewonnenen Racks ein</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Turnierbaum</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Tournament name</source>
        <translation>Turniername</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Turnierleiter</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Entry fee</source>
        <translation>Startgeld</translation>
    </message>
    <message>
        <source>Purse</source>
        <translation>Preisgeld</translation>
    </message>
    <message>
        <source>Place %1 player</source>
        <translation>Platz %1 Spieler</translation>
    </message>
    <message>
        <source>Place %1 payout</source>
        <translation>Platz %1 Auszahlung</translation>
    </message>
    <message>
        <source>Number of tables</source>
        <translation>Anzahl der Tische</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Tischbezeichnung</translation>
    </message>
    <message>
        <source>The word the table labels start with</source>
        <translation>Das Wort, mit dem die Tischbeschriftungen beginnen</translation>
    </message>
    <message>
        <source>Track games</source>
        <translation>Racks mitzählen</translation>
    </message>
</context>
<context>
    <name>quillon::ChartColorsDialog</name>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Bracket Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Participant&apos;s Font Color</source>
        <translation>Schriftfarbe Spieler</translation>
    </message>
    <message>
        <source>Description Box Color</source>
        <translation>Farbe Infokasten</translation>
    </message>
    <message>
        <source>Playable Matches Box Color</source>
        <translation>Farbe Spielbar-Kasten</translation>
    </message>
    <message>
        <source>Location Font Color</source>
        <translation>Schriftfarbe Tisch</translation>
    </message>
    <message>
        <source>Match Number Font Color</source>
        <translation>Schriftfarbe Spielnr.</translation>
    </message>
    <message>
        <source>Description Box Text Color</source>
        <translation>Textfarbe Infokasten</translation>
    </message>
    <message>
        <source>Losing Games Text Color</source>
        <translation>Textfarbe Racks</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Farbschema:</translation>
    </message>
    <message>
        <source>Hard to read (%1:1 or more is needed):
</source>
        <translation>Schwer lesbar (nötig ist %1:1 oder mehr):
</translation>
    </message>
    <message>
        <source>The black playable-match count</source>
        <translation>Die schwarze Zahl spielbarer Spiele</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
</context>
<context>
    <name>quillon::ChartDocument</name>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Start Tournament</source>
        <translation>Turnier starten</translation>
    </message>
    <message>
        <source>Result: %1 wins match %2</source>
        <translation>Ergebnis: %1 gewinnt Spiel %2</translation>
    </message>
    <message>
        <source>Result: %1 wins</source>
        <translation>Ergebnis: %1 gewinnt</translation>
    </message>
    <message>
        <source>Clear Result: %1</source>
        <translation>Ergebnis löschen: %1</translation>
    </message>
    <message>
        <source>Remove Player: %1</source>
        <translation>Spieler entfernen: %1</translation>
    </message>
    <message>
        <source>Rename Player: %1 to %2</source>
        <translation>Spieler umbenennen: %1 in %2</translation>
    </message>
    <message>
        <source>Withdraw Player: %1</source>
        <translation>Spieler zurückziehen: %1</translation>
    </message>
    <message>
        <source>Late Entry: %1</source>
        <translation>Nachmeldung: %1</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>Tisch: %1</translation>
    </message>
    <message>
        <source>Table: %1 %2</source>
        <translation>Tisch: %1 %2</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Gewonnene Racks</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Tournament Name</source>
        <translation>Turniername</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Turnierleiter</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Entry Fee</source>
        <translation>Startgeld</translation>
    </message>
    <message>
        <source>Purse</source>
        <translation>Preisgeld</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit Place %1</source>
        <translation>Platz %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit Payout %1</source>
        <translation>Auszahlung %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit Table Description</source>
        <translation>Tischbezeichnung bearbeiten</translation>
    </message>
    <message>
        <source>Table Count: %1</source>
        <translation>Anzahl Tische: %1</translation>
    </message>
    <message>
        <source>Track Games</source>
        <translation>Racks mitzählen</translation>
    </message>
    <message>
        <source>Stop Tracking Games</source>
        <translation>Racks nicht mehr mitzählen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Player List</source>
        <translation>Spielerliste</translation>
    </message>
    <message>
        <source>Chart Type: %1</source>
        <translation>Turnierbaum: %1</translation>
    </message>
    <message>
        <source>Apply Payouts</source>
        <translation>Auszahlungen übernehmen</translation>
    </message>
    <message>
        <source>Assign Free Tables</source>
        <translation>Freie Tische vergeben</translation>
    </message>
</context>
<context>
    <name>quillon::ChartFind</name>
    <message>
        <source>Find Player</source>
        <translation>Spieler suchen</translation>
    </message>
    <message>
        <source>Part of the player&apos;s name:</source>
        <translation>Teil des Spielernamens:</translation>
    </message>
    <message>
        <source>No player&apos;s name contains “%1”.</source>
        <translation>Kein Spielername enthält „%1“.</translation>
    </message>
    <message>
        <source>%1: seat %2 of %3 found (F3 for the next)</source>
        <translation>%1: Platz %2 von %3 gefunden (F3 für den nächsten)</translation>
    </message>
</context>
<context>
    <name>quillon::ChartKeyboard</name>
    <message>
        <source>Losers&apos; round %1</source>
        <translation>Verliererrunde %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Winners&apos; round %1</source>
        <translation>Siegerrunde %1</translation>
    </message>
    <message>
        <source>Losers&apos; side winner</source>
        <translation>Sieger der Verliererseite</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Turniersieger</translation>
    </message>
    <message>
        <source>, match %1</source>
        <translation>, Spiel %1</translation>
    </message>
    <message>
        <source>, seat %1</source>
        <translation>, Platz %1</translation>
    </message>
    <message>
        <source>, playable</source>
        <translation>, spielbar</translation>
    </message>
    <message>
        <source>, games won %1</source>
        <translation>, gewonnene Racks %1</translation>
    </message>
    <message>
        <source>Enter number of games won</source>
        <translation>Anzahl gewonnener Racks eingeben</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Racks</translation>
    </message>
    <message>
        <source>Games won by %1</source>
        <translation>Von %1 gewonnene Racks</translation>
    </message>
    <message>
        <source> (match %1)</source>
        <translation> (Spiel %1)</translation>
    </message>
</context>
<context>
    <name>quillon::ChartTypes</name>
    <message>
        <source>16 Player Single Elimination</source>
        <translation>16 Spieler, K.-o.-System</translation>
    </message>
    <message>
        <source>16 Player Double Elimination</source>
        <translation>16 Spieler, Doppel-K.-o.</translation>
    </message>
    <message>
        <source>16 Player Modified Single Elim</source>
        <translation>16 Spieler, modifiziertes K.-o.</translation>
    </message>
    <message>
        <source>32 Player Single Elimination</source>
        <translation>32 Spieler, K.-o.-System</translation>
    </message>
    <message>
        <source>32 Player Double Elimination</source>
        <translation>32 Spieler, Doppel-K.-o.</translation>
    </message>
    <message>
        <source>32 Player Modified Single Elim</source>
        <translation>32 Spieler, modifiziertes K.-o.</translation>
    </message>
    <message>
        <source>64 Player Single Elimination</source>
        <translation>64 Spieler, K.-o.-System</translation>
    </message>
    <message>
        <source>64 Player Double Elimination</source>
        <translation>64 Spieler, Doppel-K.-o.</translation>
    </message>
    <message>
        <source>128 Player Single Elimination</source>
        <translation>128 Spieler, K.-o.-System</translation>
    </message>
    <message>
        <source>128 Player Double Elimination</source>
        <translation>128 Spieler, Doppel-K.-o.</translation>
    </message>
</context>
<context>
    <name>quillon::ChartWindow</name>
    <message>
        <source>&amp;Change Player Name</source>
        <translation>Spielername &amp;ändern</translation>
    </message>
    <message>
        <source>&amp;Remove Player</source>
        <translation>Spieler &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Withdraw Player…</source>
        <translation>Spieler &amp;zurückziehen…</translation>
    </message>
    <message>
        <source>Please enter a name:</source>
        <translation>Bitte einen Namen eingeben:</translation>
    </message>
    <message>
        <source>  (busy: %1)</source>
        <translation>  (belegt: %1)</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Give it to this match as well?</source>
        <translation>%1 ist belegt durch %2. Trotzdem auch diesem Spiel geben?</translation>
    </message>
    <message>
        <source>Name of the player who withdraws:</source>
        <translation>Name des Spielers, der zurückzieht:</translation>
    </message>
    <message>
        <source>Withdraw %1? %1 forfeits every match still to come; results already recorded stay.</source>
        <translation>%1 zurückziehen? %1 verliert alle noch ausstehenden Spiele kampflos; bereits eingetragene Ergebnisse bleiben.</translation>
    </message>
    <message>
        <source>Withdraw %1? The tournament has not started, so %1 is taken off the player list.</source>
        <translation>%1 zurückziehen? Das Turnier hat noch nicht begonnen, daher wird %1 von der Spielerliste genommen.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>%1 has no opponent yet. Move %1 on anyway?</source>
        <translation>%1 hat noch keinen Gegner. %1 trotzdem weitersetzen?</translation>
    </message>
    <message>
        <source>%1 won this match and has already played on. Change the result so that %2 wins? The later rounds stay as they are.</source>
        <translation>%1 hat dieses Spiel gewonnen und schon weitergespielt. Ergebnis ändern, sodass %2 gewinnt? Die späteren Runden bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>&amp;Clear Result</source>
        <translation>Ergebnis &amp;löschen</translation>
    </message>
    <message>
        <source>%1, %2 v %3</source>
        <translation>%1, %2 gegen %3</translation>
    </message>
</context>
<context>
    <name>quillon::Cli</name>
    <message>
        <source>usage: quillon-cli COMMAND ...
Try &apos;quillon-cli --help&apos; for more information.
</source>
        <translation>Aufruf: quillon-cli BEFEHL ...
„quillon-cli --help“ zeigt weitere Informationen.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>new: %1 needs a value</source>
        <translation>new: %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>new: unknown option %1</source>
        <translation>new: unbekannte Option %1</translation>
    </message>
    <message>
        <source>new: unexpected argument %1</source>
        <translation>new: unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>new: needs a template and -o FILE</source>
        <translation>new: braucht eine Vorlage und -o DATEI</translation>
    </message>
    <message>
        <source>new: unknown template %1</source>
        <translation>new: unbekannte Vorlage %1</translation>
    </message>
    <message>
        <source>%1: already exists; give --force to replace it</source>
        <translation>%1: existiert bereits; --force ersetzt die Datei</translation>
    </message>
    <message>
        <source>standard input: cannot be read: %1</source>
        <translation>Standardeingabe: nicht lesbar: %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: nicht lesbar: %2</translation>
    </message>
    <message>
        <source>show: unknown option %1</source>
        <translation>show: unbekannte Option %1</translation>
    </message>
    <message>
        <source>show: unexpected argument %1</source>
        <translation>show: unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>show: needs a FILE</source>
        <translation>show: braucht eine DATEI</translation>
    </message>
    <message>
        <source>check: needs exactly one FILE</source>
        <translation>check: braucht genau eine DATEI</translation>
    </message>
    <message>
        <source>start: %1 needs a value</source>
        <translation>start: %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>start: unknown option %1</source>
        <translation>start: unbekannte Option %1</translation>
    </message>
    <message>
        <source>start: unexpected argument %1</source>
        <translation>start: unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>start: needs a FILE and --draw random|entered|seeded</source>
        <translation>start: braucht eine DATEI und --draw random|entered|seeded</translation>
    </message>
    <message>
        <source>start: unknown draw %1</source>
        <translation>start: unbekannte Auslosung %1</translation>
    </message>
    <message>
        <source>start: --seed needs a whole number, not %1</source>
        <translation>start: --seed braucht eine ganze Zahl, nicht %1</translation>
    </message>
    <message>
        <source>%1: the tournament has already started</source>
        <translation>%1: das Turnier hat schon begonnen</translation>
    </message>
    <message>
        <source>press: --rename needs a value</source>
        <translation>press: --rename braucht einen Wert</translation>
    </message>
    <message>
        <source>press: unknown option %1</source>
        <translation>press: unbekannte Option %1</translation>
    </message>
    <message>
        <source>press: needs FILE ARRAY INDEX</source>
        <translation>press: braucht DATEI ARRAY INDEX</translation>
    </message>
    <message>
        <source>press: --rename and --remove exclude each other</source>
        <translation>press: --rename und --remove schließen sich aus</translation>
    </message>
    <message>
        <source>press: %1</source>
        <translation>press: %1</translation>
    </message>
    <message>
        <source>press: --rename and --remove answer the Player popup of --other on lblMain</source>
        <translation>press: --rename und --remove beantworten das Spielermenü von --other auf lblMain</translation>
    </message>
    <message>
        <source>play: unknown option %1</source>
        <translation>play: unbekannte Option %1</translation>
    </message>
    <message>
        <source>play: needs FILE SCRIPT</source>
        <translation>play: braucht DATEI SKRIPT</translation>
    </message>
    <message>
        <source>play: %1</source>
        <translation>play: %1</translation>
    </message>
    <message>
        <source>export: %1 needs a value</source>
        <translation>export: %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>export: unknown option %1</source>
        <translation>export: unbekannte Option %1</translation>
    </message>
    <message>
        <source>export: unexpected argument %1</source>
        <translation>export: unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>export: needs FILE and -o OUT.png|OUT.jpg|OUT.svg|OUT.pdf</source>
        <translation>export: braucht DATEI und -o AUS.png|AUS.jpg|AUS.svg|AUS.pdf</translation>
    </message>
    <message>
        <source>export: OUT must end in .png, .jpg, .jpeg, .svg or .pdf, not %1</source>
        <translation>export: AUS muss auf .png, .jpg, .jpeg, .svg oder .pdf enden, nicht %1</translation>
    </message>
    <message>
        <source>export: --scale sizes a picture (.png, .jpg, .svg); PDF pages take the paper&apos;s size</source>
        <translation>export: --scale gilt für Bilder (.png, .jpg, .svg); PDF-Seiten haben die Papiergröße</translation>
    </message>
    <message>
        <source>export: --scale needs a number from 0.5 to 8, not %1</source>
        <translation>export: --scale braucht eine Zahl von 0.5 bis 8, nicht %1</translation>
    </message>
    <message>
        <source>export: drawing needs a GUI application</source>
        <translation>export: Zeichnen braucht eine grafische Anwendung</translation>
    </message>
    <message>
        <source>cannot make the pages of %1</source>
        <translation>die Seiten von %1 können nicht erstellt werden</translation>
    </message>
    <message>
        <source>tables: %1 needs a value</source>
        <translation>tables: %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>tables: unknown option %1</source>
        <translation>tables: unbekannte Option %1</translation>
    </message>
    <message>
        <source>tables: unexpected argument %1</source>
        <translation>tables: unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>tables: needs FILE and --count N</source>
        <translation>tables: braucht DATEI und --count N</translation>
    </message>
    <message>
        <source>tables: --count needs a whole number from 0 to 400, not %1</source>
        <translation>tables: --count braucht eine ganze Zahl von 0 bis 400, nicht %1</translation>
    </message>
    <message>
        <source>tables: needs FILE</source>
        <translation>tables: braucht eine DATEI</translation>
    </message>
    <message>
        <source>tables: --match and --table go together</source>
        <translation>tables: --match und --table gehören zusammen</translation>
    </message>
    <message>
        <source>tables: --force goes with --match and --table</source>
        <translation>tables: --force gilt nur mit --match und --table</translation>
    </message>
    <message>
        <source>tables: %1 has no match %2</source>
        <translation>tables: %1 hat kein Spiel %2</translation>
    </message>
    <message>
        <source>%1 %2 is busy with match %3; --force gives it anyway</source>
        <translation>%1 %2 ist belegt mit Spiel %3; --force vergibt ihn trotzdem</translation>
    </message>
    <message>
        <source>slips: unknown option %1</source>
        <translation>slips: unbekannte Option %1</translation>
    </message>
    <message>
        <source>slips: unexpected argument %1</source>
        <translation>slips: unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>slips: needs FILE and -o OUT.pdf</source>
        <translation>slips: braucht DATEI und -o AUS.pdf</translation>
    </message>
    <message>
        <source>slips: drawing needs a GUI application</source>
        <translation>slips: Zeichnen braucht eine grafische Anwendung</translation>
    </message>
    <message>
        <source>slips: no match is playable, so there is no slip to print</source>
        <translation>slips: kein Spiel ist spielbar, daher gibt es keinen Spielzettel</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: in use by %2; try again when it is closed</source>
        <translation>%1: wird von %2 verwendet; erneut versuchen, wenn die Datei geschlossen ist</translation>
    </message>
    <message>
        <source>%1: not a text file (%2); a names file is UTF-8 or Windows-1252 text, one name a line or a CSV whose first column holds the names</source>
        <translation>%1: keine Textdatei (%2); eine Namensdatei ist UTF-8- oder Windows-1252-Text mit einem Namen pro Zeile oder eine CSV-Datei mit den Namen in der ersten Spalte</translation>
    </message>
    <message>
        <source>%1 names a player more than once: %2</source>
        <translation>%1 nennt einen Spieler mehrfach: %2</translation>
    </message>
    <message>
        <source>%1 names players more than once: %2</source>
        <translation>%1 nennt Spieler mehrfach: %2</translation>
    </message>
    <message>
        <source>%1 holds %2 names, but %3 has only %4 first-round slots</source>
        <translation>%1 enthält %2 Namen, aber %3 hat nur %4 Plätze in der ersten Runde</translation>
    </message>
    <message>
        <source>play: %1expected ARRAY INDEX left|other, not %2</source>
        <translation>play: %1erwartet ARRAY INDEX left|other, nicht %2</translation>
    </message>
    <message>
        <source>cannot write %1: a picture of %2 x %3 pixels does not fit in memory; try a smaller --scale</source>
        <translation>%1 kann nicht geschrieben werden: ein Bild mit %2 x %3 Pixeln passt nicht in den Speicher; ein kleineres --scale versuchen</translation>
    </message>
    <message>
        <source>withdraw: needs FILE NAME</source>
        <translation>withdraw: braucht DATEI NAME</translation>
    </message>
    <message>
        <source>add: needs FILE NAME</source>
        <translation>add: braucht DATEI NAME</translation>
    </message>
    <message>
        <source>set: %1 needs a value</source>
        <translation>set: %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>set: unknown option %1</source>
        <translation>set: unbekannte Option %1</translation>
    </message>
    <message>
        <source>set: unexpected argument %1</source>
        <translation>set: unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>set: needs FILE and at least one option</source>
        <translation>set: braucht DATEI und mindestens eine Option</translation>
    </message>
    <message>
        <source>set: --date needs a day as YYYY-MM-DD, not %1</source>
        <translation>set: --date braucht einen Tag als JJJJ-MM-TT, nicht %1</translation>
    </message>
    <message>
        <source>set: %1 needs an amount such as 20 or 12.50, not %2</source>
        <translation>set: %1 braucht einen Betrag wie 20 oder 12.50, nicht %2</translation>
    </message>
    <message>
        <source>set: --tables needs a whole number from 0 to 400, not %1</source>
        <translation>set: --tables braucht eine ganze Zahl von 0 bis 400, nicht %1</translation>
    </message>
    <message>
        <source>set: --track-games needs on or off, not %1</source>
        <translation>set: --track-games braucht on oder off, nicht %1</translation>
    </message>
    <message>
        <source>set: %1 cannot hold a line break</source>
        <translation>set: %1 darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>games: needs FILE ARRAY INDEX N</source>
        <translation>games: braucht DATEI ARRAY INDEX N</translation>
    </message>
    <message>
        <source>games: N is a number of games from 0 to 99, or ?, not %1</source>
        <translation>games: N ist eine Anzahl Racks von 0 bis 99 oder ?, nicht %1</translation>
    </message>
    <message>
        <source>games: %1 is not a slot index</source>
        <translation>games: %1 ist kein Platzindex</translation>
    </message>
    <message>
        <source>games: %1 has no games label beside %2</source>
        <translation>games: %1 hat kein Racks-Feld neben %2</translation>
    </message>
    <message>
        <source>payout: more than one row pays place %1; the first of them was applied</source>
        <translation>payout: mehr als eine Zeile zahlt für Platz %1; die erste davon wurde übernommen</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>needs a FILE</source>
        <translation>braucht eine DATEI</translation>
    </message>
    <message>
        <source>unknown format %1 (json or csv)</source>
        <translation>unbekanntes Format %1 (json oder csv)</translation>
    </message>
    <message>
        <source>unknown table %1 (standings or matches)</source>
        <translation>unbekannte Tabelle %1 (standings oder matches)</translation>
    </message>
    <message>
        <source>--what and --bom are for --format csv; the JSON holds both tables</source>
        <translation>--what und --bom gelten für --format csv; das JSON enthält beide Tabellen</translation>
    </message>
    <message>
        <source>export: --part needs --display</source>
        <translation>export: --part braucht --display</translation>
    </message>
    <message>
        <source>export: --display draws a .png or .jpg picture of the screen&apos;s size, without --scale</source>
        <translation>export: --display zeichnet ein .png- oder .jpg-Bild in der Größe des Bildschirms, ohne --scale</translation>
    </message>
    <message>
        <source>export: --display needs WIDTHxHEIGHT from 320x240 to 8192x8192, not %1</source>
        <translation>export: --display braucht BREITExHÖHE von 320x240 bis 8192x8192, nicht %1</translation>
    </message>
    <message>
        <source>export: --part needs a whole number from 1, not %1</source>
        <translation>export: --part braucht eine ganze Zahl ab 1, nicht %1</translation>
    </message>
    <message>
        <source>export: --paper, --orientation and --fit-pages are for .pdf pages</source>
        <translation>export: --paper, --orientation und --fit-pages gelten für .pdf-Seiten</translation>
    </message>
    <message>
        <source>export: --paper needs A4, Letter, A3 or Legal, not %1</source>
        <translation>export: --paper braucht A4, Letter, A3 oder Legal, nicht %1</translation>
    </message>
    <message>
        <source>export: --orientation needs portrait or landscape, not %1</source>
        <translation>export: --orientation braucht portrait oder landscape, nicht %1</translation>
    </message>
    <message>
        <source>export: --fit-pages needs 1, 2 or 4, not %1</source>
        <translation>export: --fit-pages braucht 1, 2 oder 4, nicht %1</translation>
    </message>
    <message>
        <source>export: the display shows this chart in 1 part, not %1</source>
        <translation>export: die Anzeige zeigt diesen Turnierbaum in 1 Teil, nicht %1</translation>
    </message>
    <message>
        <source>export: the display shows this chart in %1 parts, not %2</source>
        <translation>export: die Anzeige zeigt diesen Turnierbaum in %1 Teilen, nicht %2</translation>
    </message>
</context>
<context>
    <name>quillon::ColourPresets</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Für Farbenblinde</translation>
    </message>
</context>
<context>
    <name>quillon::DisplayLayout</name>
    <message>
        <source>The whole chart</source>
        <translation>Der ganze Turnierbaum</translation>
    </message>
    <message>
        <source>Places and payouts</source>
        <translation>Plätze und Preisgelder</translation>
    </message>
    <message>
        <source>Losers&apos; side</source>
        <translation>Verliererseite</translation>
    </message>
    <message>
        <source>Winners&apos; side</source>
        <translation>Siegerseite</translation>
    </message>
    <message>
        <source>The bracket</source>
        <translation>Der Turnierbaum</translation>
    </message>
    <message>
        <source>Losers&apos; side, round %1</source>
        <translation>Verliererseite, Runde %1</translation>
    </message>
    <message>
        <source>Losers&apos; side, rounds %1 to %2</source>
        <translation>Verliererseite, Runden %1 bis %2</translation>
    </message>
    <message>
        <source>Winners&apos; side, round %1</source>
        <translation>Siegerseite, Runde %1</translation>
    </message>
    <message>
        <source>Winners&apos; side, rounds %1 to %2</source>
        <translation>Siegerseite, Runden %1 bis %2</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Rounds %1 to %2</source>
        <translation>Runden %1 bis %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
</context>
<context>
    <name>quillon::DisplayPainter</name>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>%1 %2:  %3 v %4</source>
        <translation>%1 %2:  %3 gegen %4</translation>
    </message>
    <message>
        <source>%1:  %2 v %3</source>
        <translation>%1:  %2 gegen %3</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>On the tables</source>
        <translation>An den Tischen</translation>
    </message>
    <message>
        <source>No match on a table</source>
        <translation>Kein Spiel an einem Tisch</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>No match waiting</source>
        <translation>Kein Spiel wartet</translation>
    </message>
</context>
<context>
    <name>quillon::DocumentQuestions</name>
    <message>
        <source>This file exists. Do you want to overwrite it?</source>
        <translation>Diese Datei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Would you like to save your changes to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>quillon::ExportCommands</name>
    <message>
        <source>the pages could not be made</source>
        <translation>die Seiten konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json|All Files (*.*)|*.*</source>
        <translation>JSON-Dateien (*.json)|*.json|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>PNG-Bilder (*.png)|*.png|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>JPEG Pictures (*.jpg)|*.jpg;*.jpeg|All Files (*.*)|*.*</source>
        <translation>JPEG-Bilder (*.jpg)|*.jpg;*.jpeg|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>SVG Pictures (*.svg)|*.svg|All Files (*.*)|*.*</source>
        <translation>SVG-Bilder (*.svg)|*.svg|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>the picture does not fit in memory</source>
        <translation>das Bild passt nicht in den Speicher</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source> standings</source>
        <translation> Rangliste</translation>
    </message>
    <message>
        <source> matches</source>
        <translation> Spiele</translation>
    </message>
    <message>
        <source> results</source>
        <translation> Ergebnisse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Could not export to the file &apos;%1&apos;: %2</source>
        <translation>Export in die Datei „%1“ nicht möglich: %2</translation>
    </message>
</context>
<context>
    <name>quillon::FileHold</name>
    <message>
        <source>%1 is in use by %2.

Open Read-Only shows the chart without saving over the file; Take Over opens it here, and results the other program saves later may be lost.</source>
        <translation>%1 wird von %2 verwendet.

Schreibgeschützt öffnen zeigt den Turnierbaum, ohne die Datei zu überschreiben; Übernehmen öffnet ihn hier, und Ergebnisse, die das andere Programm später speichert, können verloren gehen.</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <source>

Save the chart under another name?</source>
        <translation>

Den Turnierbaum unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 was opened read-only: another program holds it.</source>
        <translation>%1 wurde schreibgeschützt geöffnet: ein anderes Programm hält die Datei.</translation>
    </message>
    <message>
        <source>%1 is open in another window. Save the chart under another name, or close that window first.</source>
        <translation>%1 ist in einem anderen Fenster geöffnet. Speichern Sie den Turnierbaum unter einem anderen Namen oder schließen Sie zuerst das andere Fenster.</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Save the chart under another name.</source>
        <translation>%1 wird von %2 verwendet. Speichern Sie den Turnierbaum unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is read-only: it cannot be replaced.</source>
        <translation>%1 ist schreibgeschützt: die Datei kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since this chart was opened or saved.

Save Anyway replaces those changes with this chart; Save As keeps the file and saves the chart under another name.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit dieser Turnierbaum geöffnet oder gespeichert wurde.

Trotzdem speichern ersetzt diese Änderungen durch diesen Turnierbaum; Speichern unter behält die Datei und speichert den Turnierbaum unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
</context>
<context>
    <name>quillon::FileWatch</name>
    <message>
        <source>%1 has been changed by another program.

Reload shows the file, and Undo brings back this chart&apos;s unsaved changes; Keep Mine keeps the chart as it is, and its next save asks before replacing the file.</source>
        <translation>%1 wurde von einem anderen Programm geändert.

Neu laden zeigt die Datei, und Rückgängig holt die ungespeicherten Änderungen dieses Turnierbaums zurück; Meine behalten lässt den Turnierbaum, wie er ist, und das nächste Speichern fragt, bevor es die Datei ersetzt.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
</context>
<context>
    <name>quillon::HelpWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Page not found&lt;/h1&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; is not part of this guide.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Back to the contents&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Seite nicht gefunden&lt;/h1&gt;&lt;p&gt;Die Hilfeseite &lt;b&gt;%1&lt;/b&gt; gehört nicht zu dieser Anleitung.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Zurück zum Inhalt&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture not found: %1</source>
        <translation>Bild nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The first page of the guide</source>
        <translation>Die erste Seite der Anleitung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Quillon Help</source>
        <translation>Quillon-Hilfe</translation>
    </message>
    <message>
        <source>Quillon Help - </source>
        <translation>Quillon-Hilfe - </translation>
    </message>
</context>
<context>
    <name>quillon::JpegWriter</name>
    <message>
        <source>Failed to initialise the IJL library: </source>
        <translation>JPEG-Bibliothek konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <source>Failed to save to JPG no image</source>
        <translation>Speichern als JPG fehlgeschlagen: kein Bild</translation>
    </message>
    <message>
        <source>Failed to save to JPG </source>
        <translation>Speichern als JPG fehlgeschlagen: </translation>
    </message>
</context>
<context>
    <name>quillon::MainWindow</name>
    <message>
        <source>Recovery copies cannot be written (%1): changes are not protected against a crash.</source>
        <translation>Wiederherstellungskopien können nicht geschrieben werden (%1): Änderungen sind nicht gegen einen Absturz geschützt.</translation>
    </message>
    <message>
        <source>You are about to start your seeded tournament. Continue?</source>
        <translation>Sie starten jetzt Ihr gesetztes Turnier. Fortfahren?</translation>
    </message>
    <message>
        <source>Would you like to randomize the players?</source>
        <translation>Möchten Sie die Spieler auslosen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New Tournament</source>
        <translation>Neues Turnier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open Tournament</source>
        <translation>Turnier öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save Tournament</source>
        <translation>Turnier speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Create Tournament Image</source>
        <translation>Turnierbild erstellen</translation>
    </message>
    <message>
        <source>Standings as &amp;CSV…</source>
        <translation>Rangliste als &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Matches as CSV…</source>
        <translation>&amp;Spiele als CSV…</translation>
    </message>
    <message>
        <source>Results as &amp;JSON…</source>
        <translation>Ergebnisse als &amp;JSON…</translation>
    </message>
    <message>
        <source>Picture as &amp;PNG…</source>
        <translation>Bild als &amp;PNG…</translation>
    </message>
    <message>
        <source>Picture as JP&amp;EG…</source>
        <translation>Bild als JP&amp;EG…</translation>
    </message>
    <message>
        <source>Picture as &amp;SVG…</source>
        <translation>Bild als S&amp;VG…</translation>
    </message>
    <message>
        <source>P&amp;DF…</source>
        <translation>P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print Tournament</source>
        <translation>Turnier drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An Fenster an&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>Tournament Players</source>
        <translation>Turnierspieler</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>S&amp;tarten</translation>
    </message>
    <message>
        <source>Start Tourney</source>
        <translation>Turnier starten</translation>
    </message>
    <message>
        <source>&amp;Withdraw Player…</source>
        <translation>Spieler &amp;zurückziehen…</translation>
    </message>
    <message>
        <source>S&amp;tandings</source>
        <translation>&amp;Rangliste</translation>
    </message>
    <message>
        <source>&amp;Record Result…</source>
        <translation>&amp;Ergebnis eintragen…</translation>
    </message>
    <message>
        <source>Assign &amp;Free Tables</source>
        <translation>&amp;Freie Tische vergeben</translation>
    </message>
    <message>
        <source>Assign Tables &amp;Automatically</source>
        <translation>Tische &amp;automatisch vergeben</translation>
    </message>
    <message>
        <source>&amp;Edit Colors</source>
        <translation>Far&amp;ben bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>Schrift ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Payout Calculator</source>
        <translation>&amp;Preisgeldrechner</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Nä&amp;chstes</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <source>C&amp;lose All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quillon</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tournament</source>
        <translation>&amp;Turnier</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Find Player…</source>
        <translation>Spieler &amp;suchen…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächsten suchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Vorherigen suchen</translation>
    </message>
    <message>
        <source>Players&apos; &amp;Display</source>
        <translation>Spieler&amp;anzeige</translation>
    </message>
    <message>
        <source>Players&apos; Display &amp;Shows</source>
        <translation>Spieleranzeige &amp;zeigt</translation>
    </message>
</context>
<context>
    <name>quillon::Messages</name>
    <message>
        <source>An error occured when trying to change the font</source>
        <translation>Beim Ändern der Schrift ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>An error occured when trying to change the font
Error number: 11Division by zero</source>
        <translation>Beim Ändern der Schrift ist ein Fehler aufgetreten
Fehlernummer: 11Division durch null</translation>
    </message>
    <message>
        <source>The chart has no file yet.</source>
        <translation>Der Turnierbaum hat noch keine Datei.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the new content did not read back as it was written</source>
        <translation>der neue Inhalt ließ sich nicht so zurücklesen, wie er geschrieben wurde</translation>
    </message>
    <message>
        <source>No player was named.</source>
        <translation>Es wurde kein Spieler genannt.</translation>
    </message>
    <message>
        <source>Cannot add empty text into the players list.</source>
        <translation>Leerer Text kann nicht in die Spielerliste aufgenommen werden.</translation>
    </message>
    <message>
        <source>A bye is not a player.</source>
        <translation>Ein Freilos ist kein Spieler.</translation>
    </message>
    <message>
        <source>This player already exist. Please choose another name.</source>
        <translation>Diesen Spieler gibt es schon. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>This tournament is full: every first-round seat holds a player.</source>
        <translation>Das Turnier ist voll: Jeder Platz der ersten Runde ist mit einem Spieler besetzt.</translation>
    </message>
    <message>
        <source>No bye is left for a late entry: every bye&apos;s opponent has already played on.</source>
        <translation>Für eine Nachmeldung ist kein Freilos mehr übrig: Jeder Gegner eines Freiloses hat schon weitergespielt.</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: nicht schreibbar: %2</translation>
    </message>
    <message>
        <source>%1: the waiting times cannot be written: %2</source>
        <translation>%1: die Wartezeiten können nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>its other hard links could not be brought up to date (%1); this name holds the chart</source>
        <translation>die anderen harten Verknüpfungen der Datei ließen sich nicht aktualisieren (%1); dieser Name enthält den Turnierbaum</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a player of this chart.</source>
        <translation>%1 ist kein Spieler dieses Turnierbaums.</translation>
    </message>
    <message>
        <source>%1 has already withdrawn.</source>
        <translation>%1 hat sich bereits zurückgezogen.</translation>
    </message>
    <message>
        <source>A chart can record at most %1 withdrawals.</source>
        <translation>Ein Turnierbaum kann höchstens %1 Rückzüge festhalten.</translation>
    </message>
    <message>
        <source>%1 is entered in the first round.</source>
        <translation>%1 ist in der ersten Runde eingetragen.</translation>
    </message>
    <message>
        <source>%1 has a bye in match %2</source>
        <translation>%1 hat ein Freilos in Spiel %2</translation>
    </message>
    <message>
        <source>%1 plays %2 in match %3</source>
        <translation>%1 spielt gegen %2 in Spiel %3</translation>
    </message>
    <message>
        <source>line %1 holds a control character: %2</source>
        <translation>Zeile %1 enthält ein Steuerzeichen: %2</translation>
    </message>
</context>
<context>
    <name>quillon::NewTournamentDialog</name>
    <message>
        <source>New Tournament</source>
        <translation>Neues Turnier</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Turnierbäume</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>quillon::OptionsDialog</name>
    <message>
        <source>Vantor Options</source>
        <translation>Vantor-Optionen</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>Don&apos;t Show Welcome Dialog</source>
        <translation>Begrüßung nicht zeigen</translation>
    </message>
    <message>
        <source>Don&apos;t Show Splash Screen</source>
        <translation>Startbild nicht zeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Players&apos; Display</source>
        <translation>Spieleranzeige</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Each part shown for:</source>
        <translation>Anzeigedauer je Teil:</translation>
    </message>
</context>
<context>
    <name>quillon::OutputCommands</name>
    <message>
        <source>The chart could not be printed on %1.</source>
        <translation>Der Turnierbaum konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>dem Drucker</translation>
    </message>
    <message>
        <source>There is no printer to print on. Set up a default printer in the system&apos;s printer settings and try again.</source>
        <translation>Es gibt keinen Drucker. Richten Sie in den Druckereinstellungen des Systems einen Standarddrucker ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
    <message>
        <source>JPEG Files (*.JPG)|*.JPG|All Files (*.*)|*.*</source>
        <translation>JPEG-Dateien (*.JPG)|*.JPG|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Failed to save the picture to the file: &apos;%1&apos;</source>
        <translation>Das Bild konnte nicht in der Datei „%1“ gespeichert werden</translation>
    </message>
    <message>
        <source>Fit to %1 pages</source>
        <translation>Auf %1 Seiten einpassen</translation>
    </message>
    <message>
        <source>Fit to 1 page</source>
        <translation>Auf 1 Seite einpassen</translation>
    </message>
    <message>
        <source>The whole chart on %1, as large as the paper holds it; off: names at a readable size over as many pages as that takes</source>
        <translation>Der ganze Turnierbaum auf %1, so groß, wie das Papier es zulässt; aus: Namen in lesbarer Größe auf so vielen Seiten wie nötig</translation>
    </message>
    <message>
        <source>one page</source>
        <translation>einer Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
</context>
<context>
    <name>quillon::PagePlan</name>
    <message>
        <source> p. %1</source>
        <translation> S. %1</translation>
    </message>
    <message>
        <source>Losers&apos; round %1</source>
        <translation>Verliererrunde %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Winners&apos; side</source>
        <translation>Siegerseite</translation>
    </message>
    <message>
        <source>Losers&apos; side</source>
        <translation>Verliererseite</translation>
    </message>
</context>
<context>
    <name>quillon::PayoutDialog</name>
    <message>
        <source>You can only enter numbers into this field.</source>
        <translation>In dieses Feld können nur Zahlen eingegeben werden.</translation>
    </message>
    <message>
        <source>Payout Calculator</source>
        <translation>Preisgeldrechner</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>Entry fee</source>
        <translation>Startgeld</translation>
    </message>
    <message>
        <source>Added money</source>
        <translation>Zusätzliches Preisgeld</translation>
    </message>
    <message>
        <source>Gross purse</source>
        <translation>Brutto-Preisgeld</translation>
    </message>
    <message>
        <source>Total purse</source>
        <translation>Gesamtpreisgeld</translation>
    </message>
    <message>
        <source>Entry Fee:</source>
        <translation>Startgeld:</translation>
    </message>
    <message>
        <source>Added Money:</source>
        <translation>Zuschuss:</translation>
    </message>
    <message>
        <source>Gross Purse:</source>
        <translation>Brutto:</translation>
    </message>
    <message>
        <source>Total Purse:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>House fee as a percentage</source>
        <translation>Hausanteil in Prozent</translation>
    </message>
    <message>
        <source>House fee as an amount</source>
        <translation>Hausanteil als Betrag</translation>
    </message>
    <message>
        <source>House fee percentage</source>
        <translation>Hausanteil Prozent</translation>
    </message>
    <message>
        <source>House fee amount</source>
        <translation>Hausanteil Betrag</translation>
    </message>
    <message>
        <source>House Fee:</source>
        <translation>Hausanteil:</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Payout</source>
        <translation>Auszahlung</translation>
    </message>
    <message>
        <source>Place, row %1</source>
        <translation>Platz, Zeile %1</translation>
    </message>
    <message>
        <source>Percentage, row %1</source>
        <translation>Prozent, Zeile %1</translation>
    </message>
    <message>
        <source>Payout, row %1</source>
        <translation>Auszahlung, Zeile %1</translation>
    </message>
    <message>
        <source>Total percentage</source>
        <translation>Prozent gesamt</translation>
    </message>
    <message>
        <source>Total payout</source>
        <translation>Auszahlung gesamt</translation>
    </message>
    <message>
        <source>Total %</source>
        <translation>Summe %</translation>
    </message>
    <message>
        <source>Total Payout</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Total % is not 100.</source>
        <translation>Summe % ist nicht 100.</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;Apply to Chart</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>More than one row of the calculator pays place %1; the chart took the first of them.</source>
        <translation>Mehr als eine Zeile des Rechners zahlt für Platz %1; der Turnierbaum hat die erste davon übernommen.</translation>
    </message>
    <message>
        <source># of Players:</source>
        <translation>Anzahl Spieler:</translation>
    </message>
</context>
<context>
    <name>quillon::PlayerListDialog</name>
    <message>
        <source>Cannot add empty text into the players list.</source>
        <translation>Leerer Text kann nicht in die Spielerliste aufgenommen werden.</translation>
    </message>
    <message>
        <source>This player already exist. Please choose another name.</source>
        <translation>Diesen Spieler gibt es schon. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The byes are out of sync, please add the player manually in round 1</source>
        <translation>Die Freilose passen nicht mehr zusammen, bitte den Spieler von Hand in Runde 1 eintragen</translation>
    </message>
    <message>
        <source>This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 32 players.</source>
        <translation>Dieses Turnier ist voll! Wählen Sie unter Turnierbaum einen Baum für 32 Spieler.</translation>
    </message>
    <message>
        <source>This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 64 players.</source>
        <translation>Dieses Turnier ist voll! Wählen Sie unter Turnierbaum einen Baum für 64 Spieler.</translation>
    </message>
    <message>
        <source>This tournament is full! You should consider dividing the players among two 64 player charts.</source>
        <translation>Dieses Turnier ist voll! Verteilen Sie die Spieler am besten auf zwei Turnierbäume für 64 Spieler.</translation>
    </message>
    <message>
        <source>This tournament is full! You should consider dividing the players among two 128 player charts.</source>
        <translation>Dieses Turnier ist voll! Verteilen Sie die Spieler am besten auf zwei Turnierbäume für 128 Spieler.</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Enter adds the name to the list</source>
        <translation>Enter nimmt den Namen in die Liste auf</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Add the names of a text file, one a line, or of the first column of a CSV file</source>
        <translation>Die Namen aus einer Textdatei (einer pro Zeile) oder aus der ersten Spalte einer CSV-Datei hinzufügen</translation>
    </message>
    <message>
        <source>The players entered, in the order they were entered</source>
        <translation>Die eingetragenen Spieler in der Reihenfolge der Eingabe</translation>
    </message>
    <message>
        <source>Player Count:</source>
        <translation>Spielerzahl:</translation>
    </message>
    <message>
        <source>Seed Players</source>
        <translation>Spieler setzen</translation>
    </message>
    <message>
        <source>Select this option if you want the players distributed throughout the field according to skill level. Enter player names in order of skill level.</source>
        <translation>Wählen Sie diese Option, wenn die Spieler nach Spielstärke über das Feld verteilt werden sollen. Geben Sie die Namen nach Spielstärke geordnet ein.</translation>
    </message>
    <message>
        <source>When using the seeding option, enter players from highest to lowest skill level. Players will be distributed accordingly.</source>
        <translation>Beim Setzen die Spieler vom stärksten zum schwächsten eingeben. Sie werden entsprechend verteilt.</translation>
    </message>
    <message>
        <source>Bracket Type</source>
        <translation>Turnierbaum</translation>
    </message>
    <message>
        <source>Bracket type</source>
        <translation>Art des Turnierbaums</translation>
    </message>
    <message>
        <source>Tournament status light</source>
        <translation>Turnierstatus-Lampe</translation>
    </message>
    <message>
        <source>Tournement Not Started</source>
        <translation>Turnier nicht gestartet</translation>
    </message>
    <message>
        <source>Tournament Started</source>
        <translation>Turnier gestartet</translation>
    </message>
    <message>
        <source>Import Players</source>
        <translation>Spieler importieren</translation>
    </message>
    <message>
        <source>Lists of names (*.txt *.csv);;All files (*)</source>
        <translation>Namenslisten (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>die Liste ist voll</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>schon in der Liste</translation>
    </message>
    <message>
        <source>no bye is free for a late entry</source>
        <translation>kein Freilos frei für Nachmeldung</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>1 of the %1 names was not added:
</source>
        <translation>1 der %1 Namen wurde nicht hinzugefügt:
</translation>
    </message>
    <message>
        <source>%1 of the %2 names were not added:
</source>
        <translation>%1 der %2 Namen wurden nicht hinzugefügt:
</translation>
    </message>
    <message>
        <source>Name Change</source>
        <translation>Namensänderung</translation>
    </message>
    <message>
        <source>Enter player&apos;s name</source>
        <translation>Namen des Spielers eingeben</translation>
    </message>
    <message>
        <source>There are too many players for a %1 player chart</source>
        <translation>Zu viele Spieler für einen Turnierbaum mit %1 Spielern</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1 is not a list of names. Import reads text: one name a line, or a CSV file whose first column holds the names.</source>
        <translation>%1 ist keine Namensliste. Import liest Text: ein Name pro Zeile, oder eine CSV-Datei mit den Namen in der ersten Spalte.</translation>
    </message>
    <message>
        <source>%1 is not a list of names (%2). Import reads text: one name a line, or a CSV file whose first column holds the names.</source>
        <translation>%1 ist keine Namensliste (%2). Import liest Text: ein Name pro Zeile, oder eine CSV-Datei mit den Namen in der ersten Spalte.</translation>
    </message>
</context>
<context>
    <name>quillon::PlayersDisplay</name>
    <message>
        <source>Players&apos; Display</source>
        <translation>Spieleranzeige</translation>
    </message>
    <message>
        <source>The &amp;Active Chart</source>
        <translation>&amp;Aktiver Turnierbaum</translation>
    </message>
    <message>
        <source>Each Open Chart in &amp;Turn</source>
        <translation>Jeder offene Turnierbaum &amp;reihum</translation>
    </message>
    <message>
        <source>Screen %1 (%2 x %3)</source>
        <translation>Bildschirm %1 (%2 x %3)</translation>
    </message>
    <message>
        <source>No chart is open</source>
        <translation>Kein Turnierbaum ist geöffnet</translation>
    </message>
</context>
<context>
    <name>quillon::PrintLayout</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>quillon::RecentFilesMenu</name>
    <message>
        <source>%1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>%1 existiert nicht mehr. Die Datei wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>quillon::RecordResultDialog</name>
    <message>
        <source>Record Result</source>
        <translation>Ergebnis eintragen</translation>
    </message>
    <message>
        <source>&amp;Match or table:</source>
        <translation>&amp;Spiel oder Tisch:</translation>
    </message>
    <message>
        <source>12 or T7</source>
        <translation>12 oder T7</translation>
    </message>
    <message>
        <source>Match number or table</source>
        <translation>Spielnummer oder Tisch</translation>
    </message>
    <message>
        <source>A match number, or T and a table number</source>
        <translation>Eine Spielnummer, oder T und eine Tischnummer</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Racks:</translation>
    </message>
    <message>
        <source>Match found</source>
        <translation>Gefundenes Spiel</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Eintragen</translation>
    </message>
    <message>
        <source>There is no table %1.</source>
        <translation>Es gibt keinen Tisch %1.</translation>
    </message>
    <message>
        <source>No match is playing at %1.</source>
        <translation>An %1 läuft kein Spiel.</translation>
    </message>
    <message>
        <source>There is no match %1.</source>
        <translation>Es gibt kein Spiel %1.</translation>
    </message>
    <message>
        <source>Match %1 is not ready to be played.</source>
        <translation>Spiel %1 ist noch nicht spielbar.</translation>
    </message>
    <message>
        <source>Games won by %1</source>
        <translation>Von %1 gewonnene Racks</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Player %1: %2 wins</source>
        <translation>Spieler %1: %2 gewinnt</translation>
    </message>
    <message>
        <source>, match %1</source>
        <translation>, Spiel %1</translation>
    </message>
    <message>
        <source>Type a match number or a table.</source>
        <translation>Geben Sie eine Spielnummer oder einen Tisch ein.</translation>
    </message>
    <message>
        <source>Choose the winner: 1 or 2.</source>
        <translation>Wählen Sie den Sieger: 1 oder 2.</translation>
    </message>
</context>
<context>
    <name>quillon::SaveFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Speichern unter bestätigen</translation>
    </message>
</context>
<context>
    <name>quillon::SplashScreen</name>
    <message>
        <source>For Linux</source>
        <translation>Für Linux</translation>
    </message>
    <message>
        <source>Version %1.0%2.%3</source>
        <translation>Version %1.0%2.%3</translation>
    </message>
</context>
<context>
    <name>quillon::StandingsDialog</name>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gew.</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verl.</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Racks gew.</translation>
    </message>
    <message>
        <source>Games Lost</source>
        <translation>Racks verl.</translation>
    </message>
    <message>
        <source>Payout</source>
        <translation>Auszahlung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation>Zurückgezogen</translation>
    </message>
    <message>
        <source>Still in</source>
        <translation>Noch dabei</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Turniersieger</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ausgeschieden</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Every player with place, wins, losses, games and payout</source>
        <translation>Jeder Spieler mit Platz, Siegen, Niederlagen, Racks und Auszahlung</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Standings as CSV…</source>
        <translation>Rangliste als CSV…</translation>
    </message>
    <message>
        <source>Results as JSON…</source>
        <translation>Ergebnisse als JSON…</translation>
    </message>
    <message>
        <source>No chart is open.</source>
        <translation>Kein Turnierbaum ist geöffnet.</translation>
    </message>
    <message>
        <source>Print Preview - Standings</source>
        <translation>Druckvorschau - Rangliste</translation>
    </message>
</context>
<context>
    <name>quillon::StartUp</name>
    <message>
        <source>%1 was changed on %2, after its recovery copy was made on %3.

Open as Untitled opens the copy as a new chart and leaves the file as it is; Restore Anyway opens the copy for the file, and saving it asks before replacing the newer file.</source>
        <translation>%1 wurde am %2 geändert, nachdem die Wiederherstellungskopie am %3 angelegt wurde.

Als unbenannt öffnen öffnet die Kopie als neuen Turnierbaum und lässt die Datei, wie sie ist; Trotzdem wiederherstellen öffnet die Kopie für die Datei, und beim Speichern wird gefragt, bevor die neuere Datei ersetzt wird.</translation>
    </message>
    <message>
        <source>Open as Untitled</source>
        <translation>Als unbenannt öffnen</translation>
    </message>
    <message>
        <source>Restore Anyway</source>
        <translation>Trotzdem wiederherstellen</translation>
    </message>
    <message>
        <source>These recovery files cannot be read and were moved to %1:
</source>
        <translation>Diese Wiederherstellungsdateien sind nicht lesbar und wurden nach %1 verschoben:
</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>quillon: unknown option %1
Try &apos;quillon --help&apos; for more information.
</source>
        <translation>quillon: unbekannte Option %1
„quillon --help“ zeigt weitere Informationen.
</translation>
    </message>
    <message>
        <source>Quillon ended without saving this chart. Its changes can be recovered:

</source>
        <translation>Quillon wurde beendet, ohne diesen Turnierbaum zu speichern. Seine Änderungen lassen sich wiederherstellen:

</translation>
    </message>
    <message>
        <source>Quillon ended without saving %1 charts. The changes of chart %2 of %1 can be recovered:

</source>
        <translation>Quillon wurde beendet, ohne %1 Turnierbäume zu speichern. Die Änderungen von Turnierbaum %2 von %1 lassen sich wiederherstellen:

</translation>
    </message>
    <message>
        <source>
Last change: %1</source>
        <translation>
Letzte Änderung: %1</translation>
    </message>
    <message>
        <source>

Restore opens it with its changes, to be saved; Discard deletes the changes.</source>
        <translation>

Wiederherstellen öffnet ihn mit seinen Änderungen zum Speichern; Verwerfen löscht die Änderungen.</translation>
    </message>
</context>
<context>
    <name>quillon::StartUpArgs</name>
    <message>
        <source>usage: quillon [--new-instance] [FILE.qln]
Runs Quillon, the elimination tournament charts, and opens FILE.qln in it.
A Quillon already running takes the file over, and this start ends.

  --new-instance  a Quillon of its own, even when one is running
  -h, --help      this text
  -V, --version   the version
  --              every word after it is part of the file&apos;s name

quillon-cli runs the same charts without a window; quillon-cli --help lists its commands.
</source>
        <translation>Aufruf: quillon [--new-instance] [DATEI.qln]
Startet Quillon, die Turnierbäume für K.-o.-Turniere, und öffnet darin DATEI.qln.
Ein bereits laufendes Quillon übernimmt die Datei, und dieser Start endet.

  --new-instance  ein eigenes Quillon, auch wenn schon eines läuft
  -h, --help      dieser Text
  -V, --version   die Version
  --              jedes Wort danach gehört zum Dateinamen

quillon-cli bearbeitet dieselben Turnierbäume ohne Fenster; quillon-cli --help listet seine Befehle.
</translation>
    </message>
</context>
<context>
    <name>quillon::TableBoardPanel</name>
    <message>
        <source>Table Board</source>
        <translation>Tischübersicht</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tische</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Waiting since</source>
        <translation>Wartet seit</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Enter or a double click gives the match the next free table</source>
        <translation>Enter oder Doppelklick gibt dem Spiel den nächsten freien Tisch</translation>
    </message>
    <message>
        <source>Each table with the match playing on it</source>
        <translation>Jeder Tisch mit dem Spiel, das dort läuft</translation>
    </message>
    <message>
        <source>&amp;Call Next</source>
        <translation>&amp;Aufrufen</translation>
    </message>
    <message>
        <source>&amp;Table Board</source>
        <translation>&amp;Tischübersicht</translation>
    </message>
    <message>
        <source>Print Match S&amp;lips...</source>
        <translation>Spielzettel d&amp;rucken...</translation>
    </message>
    <message>
        <source>Print Call S&amp;heet...</source>
        <translation>Aufruf&amp;liste drucken...</translation>
    </message>
    <message>
        <source>No chart</source>
        <translation>Kein Turnierbaum</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>This table was given to more than one match</source>
        <translation>Dieser Tisch wurde mehr als einem Spiel gegeben</translation>
    </message>
    <message>
        <source>The tournament has not started</source>
        <translation>Das Turnier hat noch nicht begonnen</translation>
    </message>
    <message>
        <source>No tables: set the number of tables in the player list</source>
        <translation>Keine Tische: die Anzahl der Tische in der Spielerliste festlegen</translation>
    </message>
    <message>
        <source>%1 of %2 tables busy, %3 up next</source>
        <translation>%1 von %2 Tischen belegt, %3 als Nächstes</translation>
    </message>
    <message>
        <source>No table is free for %1</source>
        <translation>Kein Tisch frei für %1</translation>
    </message>
    <message>
        <source>Call: </source>
        <translation>Aufruf: </translation>
    </message>
    <message>
        <source>Print Match Slips</source>
        <translation>Spielzettel drucken</translation>
    </message>
    <message>
        <source>Print Call Sheet</source>
        <translation>Aufrufliste drucken</translation>
    </message>
</context>
<context>
    <name>quillon::TournamentImage</name>
    <message>
        <source>The picture could not be made.</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>quillon::WelcomeDialog</name>
    <message>
        <source>Welcome to Quillon</source>
        <translation>Willkommen bei Quillon</translation>
    </message>
    <message>
        <source>&amp;Create new tournament</source>
        <translation>Neues Turnier &amp;anlegen</translation>
    </message>
    <message>
        <source>&amp;Open existing tournament</source>
        <translation>Vorhandenes Turnier ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>quillon::ZoomStatus</name>
    <message>
        <source>Zoom of the active chart</source>
        <translation>Zoom des aktiven Turnierbaums</translation>
    </message>
    <message>
        <source>Zoom %1 (fit to window)</source>
        <translation>Zoom %1 (an Fenster angepasst)</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
</context>
</TS>
