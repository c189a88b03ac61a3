<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>quillon::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de Quillon</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior</translation>
    </message>
    <message>
        <source>Elimination tournaments of 16 to 128 players on bracket charts.</source>
        <translation>Torneos de eliminación de 16 a 128 jugadores en cuadros.</translation>
    </message>
    <message>
        <source>Open the Quillon web page in your browser</source>
        <translation>Abrir la página web de Quillon en el navegador</translation>
    </message>
    <message>
        <source>Quillon web page</source>
        <translation>Página web de Quillon</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>quillon::BoardPrint</name>
    <message>
        <source>No table yet</source>
        <translation>Sin mesa todavía</translation>
    </message>
    <message>
        <source>Games won: ________    ________</source>
        <translation>Racks ganados: ________    ________</translation>
    </message>
    <message>
        <source>Signatures: ____________________    ____________________</source>
        <translation>Firmas: ____________________    ____________________</translation>
    </message>
    <message>
        <source>: free</source>
        <translation>: libre</translation>
    </message>
    <message>
        <source>Up next:</source>
        <translation>A continuación:</translation>
    </message>
    <message>
        <source>Call sheet</source>
        <translation>Lista de llamadas</translation>
    </message>
    <message>
        <source>Match %1, losers&apos; round %2</source>
        <translation>Partida %1, ronda de perdedores %2</translation>
    </message>
    <message>
        <source>Match %1, round %2</source>
        <translation>Partida %1, ronda %2</translation>
    </message>
    <message>
        <source>losers&apos; round %1</source>
        <translation>ronda de perdedores %1</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>ronda %1</translation>
    </message>
    <message>
        <source>%1 %2: %3 - %4 v %5</source>
        <translation>%1 %2: %3 - %4 vs. %5</translation>
    </message>
    <message>
        <source>%1 - %2 v %3</source>
        <translation>%1 - %2 vs. %3</translation>
    </message>
</context>
<context>
    <name>quillon::ChartAccessibility</name>
    <message>
        <source>match %1</source>
        <translation>partida %1</translation>
    </message>
    <message>
        <source>Table of %1: %2</source>
        <translation>Mesa de %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>not entered</source>
        <translation>sin anotar</translation>
    </message>
    <message>
        <source>Playable matches: %1</source>
        <translation>Partidas jugables: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Enter records this player as the winner; Delete clears the result</source>
        <translation>Intro anota a este jugador como ganador; Supr borra el resultado</translation>
    </message>
    <message>
        <source>T on a seat of this match chooses its table</source>
        <translation>T en un puesto de esta partida elige su mesa</translation>
    </message>
    <message>
        <source>G on the seat enters its games won</source>
        <translation>G en el puesto anota sus racks ganados</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Cuadro</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Tournament name</source>
        <translation>Nombre del torneo</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Entry fee</source>
        <translation>Inscripción</translation>
    </message>
    <message>
        <source>Purse</source>
        <translation>Bolsa</translation>
    </message>
    <message>
        <source>Place %1 player</source>
        <translation>Jugador del puesto %1</translation>
    </message>
    <message>
        <source>Place %1 payout</source>
        <translation>Premio del puesto %1</translation>
    </message>
    <message>
        <source>Number of tables</source>
        <translation>Número de mesas</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nombre de mesa</translation>
    </message>
    <message>
        <source>The word the table labels start with</source>
        <translation>La palabra con la que empiezan las etiquetas de mesa</translation>
    </message>
    <message>
        <source>Track games</source>
        <translation>Contar racks</translation>
    </message>
</context>
<context>
    <name>quillon::ChartColorsDialog</name>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Bracket Line Color</source>
        <translation>Color de líneas</translation>
    </message>
    <message>
        <source>Participant&apos;s Font Color</source>
        <translation>Color de jugadores</translation>
    </message>
    <message>
        <source>Description Box Color</source>
        <translation>Color del recuadro</translation>
    </message>
    <message>
        <source>Playable Matches Box Color</source>
        <translation>Color de jugables</translation>
    </message>
    <message>
        <source>Location Font Color</source>
        <translation>Color de mesas</translation>
    </message>
    <message>
        <source>Match Number Font Color</source>
        <translation>Color de nº partida</translation>
    </message>
    <message>
        <source>Description Box Text Color</source>
        <translation>Texto del recuadro</translation>
    </message>
    <message>
        <source>Losing Games Text Color</source>
        <translation>Color de racks</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Elegir %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Esquema:</translation>
    </message>
    <message>
        <source>Hard to read (%1:1 or more is needed):
</source>
        <translation>Difícil de leer (hace falta %1:1 o más):
</translation>
    </message>
    <message>
        <source>The black playable-match count</source>
        <translation>El número negro de partidas jugables</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sobre %2</translation>
    </message>
</context>
<context>
    <name>quillon::ChartDocument</name>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Start Tournament</source>
        <translation>Iniciar torneo</translation>
    </message>
    <message>
        <source>Result: %1 wins match %2</source>
        <translation>Resultado: %1 gana la partida %2</translation>
    </message>
    <message>
        <source>Result: %1 wins</source>
        <translation>Resultado: %1 gana</translation>
    </message>
    <message>
        <source>Clear Result: %1</source>
        <translation>Borrar resultado: %1</translation>
    </message>
    <message>
        <source>Remove Player: %1</source>
        <translation>Quitar jugador: %1</translation>
    </message>
    <message>
        <source>Rename Player: %1 to %2</source>
        <translation>Renombrar jugador: %1 a %2</translation>
    </message>
    <message>
        <source>Withdraw Player: %1</source>
        <translation>Retirar jugador: %1</translation>
    </message>
    <message>
        <source>Late Entry: %1</source>
        <translation>Inscripción tardía: %1</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>Mesa: %1</translation>
    </message>
    <message>
        <source>Table: %1 %2</source>
        <translation>Mesa: %1 %2</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Racks ganados</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Tournament Name</source>
        <translation>Nombre del torneo</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Entry Fee</source>
        <translation>Inscripción</translation>
    </message>
    <message>
        <source>Purse</source>
        <translation>Bolsa</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Edit Place %1</source>
        <translation>Editar puesto %1</translation>
    </message>
    <message>
        <source>Edit Payout %1</source>
        <translation>Editar premio %1</translation>
    </message>
    <message>
        <source>Edit Table Description</source>
        <translation>Editar descripción de mesa</translation>
    </message>
    <message>
        <source>Table Count: %1</source>
        <translation>Número de mesas: %1</translation>
    </message>
    <message>
        <source>Track Games</source>
        <translation>Contar racks</translation>
    </message>
    <message>
        <source>Stop Tracking Games</source>
        <translation>Dejar de contar racks</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>Player List</source>
        <translation>Lista de jugadores</translation>
    </message>
    <message>
        <source>Chart Type: %1</source>
        <translation>Tipo de cuadro: %1</translation>
    </message>
    <message>
        <source>Apply Payouts</source>
        <translation>Aplicar premios</translation>
    </message>
    <message>
        <source>Assign Free Tables</source>
        <translation>Asignar mesas libres</translation>
    </message>
</context>
<context>
    <name>quillon::ChartFind</name>
    <message>
        <source>Find Player</source>
        <translation>Buscar jugador</translation>
    </message>
    <message>
        <source>Part of the player&apos;s name:</source>
        <translation>Parte del nombre del jugador:</translation>
    </message>
    <message>
        <source>No player&apos;s name contains “%1”.</source>
        <translation>Ningún nombre de jugador contiene «%1».</translation>
    </message>
    <message>
        <source>%1: seat %2 of %3 found (F3 for the next)</source>
        <translation>%1: puesto %2 de %3 encontrado (F3 para el siguiente)</translation>
    </message>
</context>
<context>
    <name>quillon::ChartKeyboard</name>
    <message>
        <source>Losers&apos; round %1</source>
        <translation>Ronda de perdedores %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Winners&apos; round %1</source>
        <translation>Ronda de ganadores %1</translation>
    </message>
    <message>
        <source>Losers&apos; side winner</source>
        <translation>Ganador del lado de perdedores</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Campeón</translation>
    </message>
    <message>
        <source>, match %1</source>
        <translation>, partida %1</translation>
    </message>
    <message>
        <source>, seat %1</source>
        <translation>, puesto %1</translation>
    </message>
    <message>
        <source>, playable</source>
        <translation>, jugable</translation>
    </message>
    <message>
        <source>, games won %1</source>
        <translation>, racks ganados %1</translation>
    </message>
    <message>
        <source>Enter number of games won</source>
        <translation>Anote el número de racks ganados</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Racks ganados</translation>
    </message>
    <message>
        <source>Games won by %1</source>
        <translation>Racks ganados por %1</translation>
    </message>
    <message>
        <source> (match %1)</source>
        <translation> (partida %1)</translation>
    </message>
</context>
<context>
    <name>quillon::ChartTypes</name>
    <message>
        <source>16 Player Single Elimination</source>
        <translation>16 jugadores, eliminación simple</translation>
    </message>
    <message>
        <source>16 Player Double Elimination</source>
        <translation>16 jugadores, doble eliminación</translation>
    </message>
    <message>
        <source>16 Player Modified Single Elim</source>
        <translation>16 jugadores, eliminación simple modificada</translation>
    </message>
    <message>
        <source>32 Player Single Elimination</source>
        <translation>32 jugadores, eliminación simple</translation>
    </message>
    <message>
        <source>32 Player Double Elimination</source>
        <translation>32 jugadores, doble eliminación</translation>
    </message>
    <message>
        <source>32 Player Modified Single Elim</source>
        <translation>32 jugadores, eliminación simple modificada</translation>
    </message>
    <message>
        <source>64 Player Single Elimination</source>
        <translation>64 jugadores, eliminación simple</translation>
    </message>
    <message>
        <source>64 Player Double Elimination</source>
        <translation>64 jugadores, doble eliminación</translation>
    </message>
    <message>
        <source>128 Player Single Elimination</source>
        <translation>128 jugadores, eliminación simple</translation>
    </message>
    <message>
        <source>128 Player Double Elimination</source>
        <translation>128 jugadores, doble eliminación</translation>
    </message>
</context>
<context>
    <name>quillon::ChartWindow</name>
    <message>
        <source>&amp;Change Player Name</source>
        <translation>&amp;Cambiar nombre del jugador</translation>
    </message>
    <message>
        <source>&amp;Remove Player</source>
        <translation>&amp;Quitar jugador</translation>
    </message>
    <message>
        <source>&amp;Withdraw Player…</source>
        <translation>&amp;Retirar jugador…</translation>
    </message>
    <message>
        <source>Please enter a name:</source>
        <translation>Escriba un nombre:</translation>
    </message>
    <message>
        <source>  (busy: %1)</source>
        <translation>  (ocupada: %1)</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Give it to this match as well?</source>
        <translation>%1 está ocupada por %2. ¿Asignarla también a esta partida?</translation>
    </message>
    <message>
        <source>Name of the player who withdraws:</source>
        <translation>Nombre del jugador que se retira:</translation>
    </message>
    <message>
        <source>Withdraw %1? %1 forfeits every match still to come; results already recorded stay.</source>
        <translation>¿Retirar a %1? %1 pierde por incomparecencia todas las partidas pendientes; los resultados ya anotados se mantienen.</translation>
    </message>
    <message>
        <source>Withdraw %1? The tournament has not started, so %1 is taken off the player list.</source>
        <translation>¿Retirar a %1? El torneo no ha empezado, así que %1 sale de la lista de jugadores.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>%1 has no opponent yet. Move %1 on anyway?</source>
        <translation>%1 aún no tiene rival. ¿Pasar a %1 de ronda de todos modos?</translation>
    </message>
    <message>
        <source>%1 won this match and has already played on. Change the result so that %2 wins? The later rounds stay as they are.</source>
        <translation>%1 ganó esta partida y ya ha seguido jugando. ¿Cambiar el resultado para que gane %2? Las rondas siguientes quedan como están.</translation>
    </message>
    <message>
        <source>&amp;Clear Result</source>
        <translation>&amp;Borrar resultado</translation>
    </message>
    <message>
        <source>%1, %2 v %3</source>
        <translation>%1, %2 vs. %3</translation>
    </message>
</context>
<context>
    <name>quillon::Cli</name>
    <message>
        <source>usage: quillon-cli COMMAND ...
Try &apos;quillon-cli --help&apos; for more information.
</source>
        <translation>uso: quillon-cli ORDEN ...
Pruebe «quillon-cli --help» para más información.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ninguna orden</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>new: %1 needs a value</source>
        <translation>new: %1 necesita un valor</translation>
    </message>
    <message>
        <source>new: unknown option %1</source>
        <translation>new: opción desconocida %1</translation>
    </message>
    <message>
        <source>new: unexpected argument %1</source>
        <translation>new: argumento inesperado %1</translation>
    </message>
    <message>
        <source>new: needs a template and -o FILE</source>
        <translation>new: necesita una plantilla y -o ARCHIVO</translation>
    </message>
    <message>
        <source>new: unknown template %1</source>
        <translation>new: plantilla desconocida %1</translation>
    </message>
    <message>
        <source>%1: already exists; give --force to replace it</source>
        <translation>%1: ya existe; use --force para reemplazarlo</translation>
    </message>
    <message>
        <source>standard input: cannot be read: %1</source>
        <translation>entrada estándar: no se puede leer: %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>show: unknown option %1</source>
        <translation>show: opción desconocida %1</translation>
    </message>
    <message>
        <source>show: unexpected argument %1</source>
        <translation>show: argumento inesperado %1</translation>
    </message>
    <message>
        <source>show: needs a FILE</source>
        <translation>show: necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>check: needs exactly one FILE</source>
        <translation>check: necesita exactamente un ARCHIVO</translation>
    </message>
    <message>
        <source>start: %1 needs a value</source>
        <translation>start: %1 necesita un valor</translation>
    </message>
    <message>
        <source>start: unknown option %1</source>
        <translation>start: opción desconocida %1</translation>
    </message>
    <message>
        <source>start: unexpected argument %1</source>
        <translation>start: argumento inesperado %1</translation>
    </message>
    <message>
        <source>start: needs a FILE and --draw random|entered|seeded</source>
        <translation>start: necesita un ARCHIVO y --draw random|entered|seeded</translation>
    </message>
    <message>
        <source>start: unknown draw %1</source>
        <translation>start: sorteo desconocido %1</translation>
    </message>
    <message>
        <source>start: --seed needs a whole number, not %1</source>
        <translation>start: --seed necesita un número entero, no %1</translation>
    </message>
    <message>
        <source>%1: the tournament has already started</source>
        <translation>%1: el torneo ya ha empezado</translation>
    </message>
    <message>
        <source>press: --rename needs a value</source>
        <translation>press: --rename necesita un valor</translation>
    </message>
    <message>
        <source>press: unknown option %1</source>
        <translation>press: opción desconocida %1</translation>
    </message>
    <message>
        <source>press: needs FILE ARRAY INDEX</source>
        <translation>press: necesita ARCHIVO ARRAY ÍNDICE</translation>
    </message>
    <message>
        <source>press: --rename and --remove exclude each other</source>
        <translation>press: --rename y --remove se excluyen</translation>
    </message>
    <message>
        <source>press: %1</source>
        <translation>press: %1</translation>
    </message>
    <message>
        <source>press: --rename and --remove answer the Player popup of --other on lblMain</source>
        <translation>press: --rename y --remove responden al menú de jugador de --other en lblMain</translation>
    </message>
    <message>
        <source>play: unknown option %1</source>
        <translation>play: opción desconocida %1</translation>
    </message>
    <message>
        <source>play: needs FILE SCRIPT</source>
        <translation>play: necesita ARCHIVO GUION</translation>
    </message>
    <message>
        <source>play: %1</source>
        <translation>play: %1</translation>
    </message>
    <message>
        <source>export: %1 needs a value</source>
        <translation>export: %1 necesita un valor</translation>
    </message>
    <message>
        <source>export: unknown option %1</source>
        <translation>export: opción desconocida %1</translation>
    </message>
    <message>
        <source>export: unexpected argument %1</source>
        <translation>export: argumento inesperado %1</translation>
    </message>
    <message>
        <source>export: needs FILE and -o OUT.png|OUT.jpg|OUT.svg|OUT.pdf</source>
        <translation>export: necesita ARCHIVO y -o SALIDA.png|SALIDA.jpg|SALIDA.svg|SALIDA.pdf</translation>
    </message>
    <message>
        <source>export: OUT must end in .png, .jpg, .jpeg, .svg or .pdf, not %1</source>
        <translation>export: SALIDA debe terminar en .png, .jpg, .jpeg, .svg o .pdf, no %1</translation>
    </message>
    <message>
        <source>export: --scale sizes a picture (.png, .jpg, .svg); PDF pages take the paper&apos;s size</source>
        <translation>export: --scale es para imágenes (.png, .jpg, .svg); las páginas PDF tienen el tamaño del papel</translation>
    </message>
    <message>
        <source>export: --scale needs a number from 0.5 to 8, not %1</source>
        <translation>export: --scale necesita un número de 0.5 a 8, no %1</translation>
    </message>
    <message>
        <source>export: drawing needs a GUI application</source>
        <translation>export: dibujar necesita una aplicación gráfica</translation>
    </message>
    <message>
        <source>cannot make the pages of %1</source>
        <translation>no se pueden crear las páginas de %1</translation>
    </message>
    <message>
        <source>tables: %1 needs a value</source>
        <translation>tables: %1 necesita un valor</translation>
    </message>
    <message>
        <source>tables: unknown option %1</source>
        <translation>tables: opción desconocida %1</translation>
    </message>
    <message>
        <source>tables: unexpected argument %1</source>
        <translation>tables: argumento inesperado %1</translation>
    </message>
    <message>
        <source>tables: needs FILE and --count N</source>
        <translation>tables: necesita ARCHIVO y --count N</translation>
    </message>
    <message>
        <source>tables: --count needs a whole number from 0 to 400, not %1</source>
        <translation>tables: --count necesita un número entero de 0 a 400, no %1</translation>
    </message>
    <message>
        <source>tables: needs FILE</source>
        <translation>tables: necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>tables: --match and --table go together</source>
        <translation>tables: --match y --table van juntos</translation>
    </message>
    <message>
        <source>tables: --force goes with --match and --table</source>
        <translation>tables: --force va con --match y --table</translation>
    </message>
    <message>
        <source>tables: %1 has no match %2</source>
        <translation>tables: %1 no tiene la partida %2</translation>
    </message>
    <message>
        <source>%1 %2 is busy with match %3; --force gives it anyway</source>
        <translation>%1 %2 está ocupada con la partida %3; --force la asigna igualmente</translation>
    </message>
    <message>
        <source>slips: unknown option %1</source>
        <translation>slips: opción desconocida %1</translation>
    </message>
    <message>
        <source>slips: unexpected argument %1</source>
        <translation>slips: argumento inesperado %1</translation>
    </message>
    <message>
        <source>slips: needs FILE and -o OUT.pdf</source>
        <translation>slips: necesita ARCHIVO y -o SALIDA.pdf</translation>
    </message>
    <message>
        <source>slips: drawing needs a GUI application</source>
        <translation>slips: dibujar necesita una aplicación gráfica</translation>
    </message>
    <message>
        <source>slips: no match is playable, so there is no slip to print</source>
        <translation>slips: ninguna partida es jugable, así que no hay papeleta que imprimir</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1: in use by %2; try again when it is closed</source>
        <translation>%1: en uso por %2; vuelva a intentarlo cuando esté cerrado</translation>
    </message>
    <message>
        <source>%1: not a text file (%2); a names file is UTF-8 or Windows-1252 text, one name a line or a CSV whose first column holds the names</source>
        <translation>%1: no es un archivo de texto (%2); un archivo de nombres es texto UTF-8 o Windows-1252, un nombre por línea, o un CSV con los nombres en la primera columna</translation>
    </message>
    <message>
        <source>%1 names a player more than once: %2</source>
        <translation>%1 nombra a un jugador más de una vez: %2</translation>
    </message>
    <message>
        <source>%1 names players more than once: %2</source>
        <translation>%1 nombra a jugadores más de una vez: %2</translation>
    </message>
    <message>
        <source>%1 holds %2 names, but %3 has only %4 first-round slots</source>
        <translation>%1 tiene %2 nombres, pero %3 solo tiene %4 puestos en la primera ronda</translation>
    </message>
    <message>
        <source>play: %1expected ARRAY INDEX left|other, not %2</source>
        <translation>play: %1se esperaba ARRAY ÍNDICE left|other, no %2</translation>
    </message>
    <message>
        <source>cannot write %1: a picture of %2 x %3 pixels does not fit in memory; try a smaller --scale</source>
        <translation>no se puede escribir %1: una imagen de %2 x %3 píxeles no cabe en la memoria; pruebe un --scale menor</translation>
    </message>
    <message>
        <source>withdraw: needs FILE NAME</source>
        <translation>withdraw: necesita ARCHIVO NOMBRE</translation>
    </message>
    <message>
        <source>add: needs FILE NAME</source>
        <translation>add: necesita ARCHIVO NOMBRE</translation>
    </message>
    <message>
        <source>set: %1 needs a value</source>
        <translation>set: %1 necesita un valor</translation>
    </message>
    <message>
        <source>set: unknown option %1</source>
        <translation>set: opción desconocida %1</translation>
    </message>
    <message>
        <source>set: unexpected argument %1</source>
        <translation>set: argumento inesperado %1</translation>
    </message>
    <message>
        <source>set: needs FILE and at least one option</source>
        <translation>set: necesita ARCHIVO y al menos una opción</translation>
    </message>
    <message>
        <source>set: --date needs a day as YYYY-MM-DD, not %1</source>
        <translation>set: --date necesita un día como AAAA-MM-DD, no %1</translation>
    </message>
    <message>
        <source>set: %1 needs an amount such as 20 or 12.50, not %2</source>
        <translation>set: %1 necesita un importe como 20 o 12.50, no %2</translation>
    </message>
    <message>
        <source>set: --tables needs a whole number from 0 to 400, not %1</source>
        <translation>set: --tables necesita un número entero de 0 a 400, no %1</translation>
    </message>
    <message>
        <source>set: --track-games needs on or off, not %1</source>
        <translation>set: --track-games necesita on u off, no %1</translation>
    </message>
    <message>
        <source>set: %1 cannot hold a line break</source>
        <translation>set: %1 no puede contener un salto de línea</translation>
    </message>
    <message>
        <source>games: needs FILE ARRAY INDEX N</source>
        <translation>games: necesita ARCHIVO ARRAY ÍNDICE N</translation>
    </message>
    <message>
        <source>games: N is a number of games from 0 to 99, or ?, not %1</source>
        <translation>games: N es un número de racks de 0 a 99, o ?, no %1</translation>
    </message>
    <message>
        <source>games: %1 is not a slot index</source>
        <translation>games: %1 no es un índice de puesto</translation>
    </message>
    <message>
        <source>games: %1 has no games label beside %2</source>
        <translation>games: %1 no tiene casilla de racks junto a %2</translation>
    </message>
    <message>
        <source>payout: more than one row pays place %1; the first of them was applied</source>
        <translation>payout: más de una fila paga el puesto %1; se aplicó la primera</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>needs a FILE</source>
        <translation>necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>unknown format %1 (json or csv)</source>
        <translation>formato desconocido %1 (json o csv)</translation>
    </message>
    <message>
        <source>unknown table %1 (standings or matches)</source>
        <translation>tabla desconocida %1 (standings o matches)</translation>
    </message>
    <message>
        <source>--what and --bom are for --format csv; the JSON holds both tables</source>
        <translation>--what y --bom son para --format csv; el JSON contiene ambas tablas</translation>
    </message>
    <message>
        <source>export: --part needs --display</source>
        <translation>export: --part necesita --display</translation>
    </message>
    <message>
        <source>export: --display draws a .png or .jpg picture of the screen&apos;s size, without --scale</source>
        <translation>export: --display dibuja una imagen .png o .jpg del tamaño de la pantalla, sin --scale</translation>
    </message>
    <message>
        <source>export: --display needs WIDTHxHEIGHT from 320x240 to 8192x8192, not %1</source>
        <translation>export: --display necesita ANCHOxALTO de 320x240 a 8192x8192, no %1</translation>
    </message>
    <message>
        <source>export: --part needs a whole number from 1, not %1</source>
        <translation>export: --part necesita un número entero desde 1, no %1</translation>
    </message>
    <message>
        <source>export: --paper, --orientation and --fit-pages are for .pdf pages</source>
        <translation>export: --paper, --orientation y --fit-pages son para páginas .pdf</translation>
    </message>
    <message>
        <source>export: --paper needs A4, Letter, A3 or Legal, not %1</source>
        <translation>export: --paper necesita A4, Letter, A3 o Legal, no %1</translation>
    </message>
    <message>
        <source>export: --orientation needs portrait or landscape, not %1</source>
        <translation>export: --orientation necesita portrait o landscape, no %1</translation>
    </message>
    <message>
        <source>export: --fit-pages needs 1, 2 or 4, not %1</source>
        <translation>export: --fit-pages necesita 1, 2 o 4, no %1</translation>
    </message>
    <message>
        <source>export: the display shows this chart in 1 part, not %1</source>
        <translation>export: la pantalla muestra este cuadro en 1 parte, no %1</translation>
    </message>
    <message>
        <source>export: the display shows this chart in %1 parts, not %2</source>
        <translation>export: la pantalla muestra este cuadro en %1 partes, no %2</translation>
    </message>
</context>
<context>
    <name>quillon::ColourPresets</name>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Apto para daltónicos</translation>
    </message>
</context>
<context>
    <name>quillon::DisplayLayout</name>
    <message>
        <source>The whole chart</source>
        <translation>El cuadro completo</translation>
    </message>
    <message>
        <source>Places and payouts</source>
        <translation>Puestos y premios</translation>
    </message>
    <message>
        <source>Losers&apos; side</source>
        <translation>Lado de perdedores</translation>
    </message>
    <message>
        <source>Winners&apos; side</source>
        <translation>Lado de ganadores</translation>
    </message>
    <message>
        <source>The bracket</source>
        <translation>El cuadro</translation>
    </message>
    <message>
        <source>Losers&apos; side, round %1</source>
        <translation>Lado de perdedores, ronda %1</translation>
    </message>
    <message>
        <source>Losers&apos; side, rounds %1 to %2</source>
        <translation>Lado de perdedores, rondas %1 a %2</translation>
    </message>
    <message>
        <source>Winners&apos; side, round %1</source>
        <translation>Lado de ganadores, ronda %1</translation>
    </message>
    <message>
        <source>Winners&apos; side, rounds %1 to %2</source>
        <translation>Lado de ganadores, rondas %1 a %2</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Rounds %1 to %2</source>
        <translation>Rondas %1 a %2</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 de %3)</translation>
    </message>
</context>
<context>
    <name>quillon::DisplayPainter</name>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>%1 %2:  %3 v %4</source>
        <translation>%1 %2:  %3 vs. %4</translation>
    </message>
    <message>
        <source>%1:  %2 v %3</source>
        <translation>%1:  %2 vs. %3</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1 vs. %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>On the tables</source>
        <translation>En las mesas</translation>
    </message>
    <message>
        <source>No match on a table</source>
        <translation>Ninguna partida en mesa</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>No match waiting</source>
        <translation>Ninguna partida en espera</translation>
    </message>
</context>
<context>
    <name>quillon::DocumentQuestions</name>
    <message>
        <source>This file exists. Do you want to overwrite it?</source>
        <translation>Este archivo ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Would you like to save your changes to %1?</source>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
</context>
<context>
    <name>quillon::ExportCommands</name>
    <message>
        <source>the pages could not be made</source>
        <translation>no se pudieron crear las páginas</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>Archivos CSV (*.csv)|*.csv|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json|All Files (*.*)|*.*</source>
        <translation>Archivos JSON (*.json)|*.json|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>Imágenes PNG (*.png)|*.png|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>JPEG Pictures (*.jpg)|*.jpg;*.jpeg|All Files (*.*)|*.*</source>
        <translation>Imágenes JPEG (*.jpg)|*.jpg;*.jpeg|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>SVG Pictures (*.svg)|*.svg|All Files (*.*)|*.*</source>
        <translation>Imágenes SVG (*.svg)|*.svg|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>Archivos PDF (*.pdf)|*.pdf|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>the picture does not fit in memory</source>
        <translation>la imagen no cabe en la memoria</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source> standings</source>
        <translation> clasificación</translation>
    </message>
    <message>
        <source> matches</source>
        <translation> partidas</translation>
    </message>
    <message>
        <source> results</source>
        <translation> resultados</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Could not export to the file &apos;%1&apos;: %2</source>
        <translation>No se pudo exportar al archivo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>quillon::FileHold</name>
    <message>
        <source>%1 is in use by %2.

Open Read-Only shows the chart without saving over the file; Take Over opens it here, and results the other program saves later may be lost.</source>
        <translation>%1 está en uso por %2.

Abrir solo lectura muestra el cuadro sin guardar sobre el archivo; Tomar control lo abre aquí, y los resultados que el otro programa guarde después pueden perderse.</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Abrir solo lectura</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Tomar control</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (solo lectura)</translation>
    </message>
    <message>
        <source>

Save the chart under another name?</source>
        <translation>

¿Guardar el cuadro con otro nombre?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 was opened read-only: another program holds it.</source>
        <translation>%1 se abrió en solo lectura: otro programa lo tiene abierto.</translation>
    </message>
    <message>
        <source>%1 is open in another window. Save the chart under another name, or close that window first.</source>
        <translation>%1 está abierto en otra ventana. Guarde el cuadro con otro nombre o cierre antes esa ventana.</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Save the chart under another name.</source>
        <translation>%1 está en uso por %2. Guarde el cuadro con otro nombre.</translation>
    </message>
    <message>
        <source>%1 is read-only: it cannot be replaced.</source>
        <translation>%1 es de solo lectura: no se puede reemplazar.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since this chart was opened or saved.

Save Anyway replaces those changes with this chart; Save As keeps the file and saves the chart under another name.</source>
        <translation>Otro programa ha cambiado %1 desde que este cuadro se abrió o se guardó.

Guardar igualmente reemplaza esos cambios por este cuadro; Guardar como conserva el archivo y guarda el cuadro con otro nombre.</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Guardar igualmente</translation>
    </message>
</context>
<context>
    <name>quillon::FileWatch</name>
    <message>
        <source>%1 has been changed by another program.

Reload shows the file, and Undo brings back this chart&apos;s unsaved changes; Keep Mine keeps the chart as it is, and its next save asks before replacing the file.</source>
        <translation>Otro programa ha cambiado %1.

Recargar muestra el archivo, y Deshacer recupera los cambios sin guardar de este cuadro; Conservar el mío deja el cuadro como está, y al guardar de nuevo se preguntará antes de reemplazar el archivo.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Conservar el mío</translation>
    </message>
</context>
<context>
    <name>quillon::HelpWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Page not found&lt;/h1&gt;&lt;p&gt;The help page &lt;b&gt;%1&lt;/b&gt; is not part of this guide.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Back to the contents&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Página no encontrada&lt;/h1&gt;&lt;p&gt;La página de ayuda &lt;b&gt;%1&lt;/b&gt; no forma parte de esta guía.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Volver al contenido&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture not found: %1</source>
        <translation>Imagen no encontrada: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>The first page of the guide</source>
        <translation>La primera página de la guía</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Quillon Help</source>
        <translation>Ayuda de Quillon</translation>
    </message>
    <message>
        <source>Quillon Help - </source>
        <translation>Ayuda de Quillon - </translation>
    </message>
</context>
<context>
    <name>quillon::JpegWriter</name>
    <message>
        <source>Failed to initialise the IJL library: </source>
        <translation>No se pudo iniciar la biblioteca JPEG: </translation>
    </message>
    <message>
        <source>Failed to save to JPG no image</source>
        <translation>No se pudo guardar como JPG: no hay imagen</translation>
    </message>
    <message>
        <source>Failed to save to JPG </source>
        <translation>No se pudo guardar como JPG: </translation>
    </message>
</context>
<context>
    <name>quillon::MainWindow</name>
    <message>
        <source>Recovery copies cannot be written (%1): changes are not protected against a crash.</source>
        <translation>No se pueden escribir copias de recuperación (%1): los cambios no están protegidos ante un cierre inesperado.</translation>
    </message>
    <message>
        <source>You are about to start your seeded tournament. Continue?</source>
        <translation>Va a iniciar su torneo con cabezas de serie. ¿Continuar?</translation>
    </message>
    <message>
        <source>Would you like to randomize the players?</source>
        <translation>¿Desea sortear a los jugadores?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>New Tournament</source>
        <translation>Nuevo torneo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open Tournament</source>
        <translation>Abrir torneo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save Tournament</source>
        <translation>Guardar torneo</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>Create Tournament Image</source>
        <translation>Crear imagen del torneo</translation>
    </message>
    <message>
        <source>Standings as &amp;CSV…</source>
        <translation>Clasificación en &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Matches as CSV…</source>
        <translation>&amp;Partidas en CSV…</translation>
    </message>
    <message>
        <source>Results as &amp;JSON…</source>
        <translation>Resultados en &amp;JSON…</translation>
    </message>
    <message>
        <source>Picture as &amp;PNG…</source>
        <translation>Imagen P&amp;NG…</translation>
    </message>
    <message>
        <source>Picture as JP&amp;EG…</source>
        <translation>Imagen JP&amp;EG…</translation>
    </message>
    <message>
        <source>Picture as &amp;SVG…</source>
        <translation>Imagen &amp;SVG…</translation>
    </message>
    <message>
        <source>P&amp;DF…</source>
        <translation>P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>Print Tournament</source>
        <translation>Imprimir torneo</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Vista previa de impresión…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>Tournament Players</source>
        <translation>Jugadores del torneo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start Tourney</source>
        <translation>Iniciar torneo</translation>
    </message>
    <message>
        <source>&amp;Withdraw Player…</source>
        <translation>&amp;Retirar jugador…</translation>
    </message>
    <message>
        <source>S&amp;tandings</source>
        <translation>&amp;Clasificación</translation>
    </message>
    <message>
        <source>&amp;Record Result…</source>
        <translation>Anotar r&amp;esultado…</translation>
    </message>
    <message>
        <source>Assign &amp;Free Tables</source>
        <translation>Asignar mesas &amp;libres</translation>
    </message>
    <message>
        <source>Assign Tables &amp;Automatically</source>
        <translation>Asignar mesas &amp;automáticamente</translation>
    </message>
    <message>
        <source>&amp;Edit Colors</source>
        <translation>Editar c&amp;olores</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>Cambiar &amp;fuente</translation>
    </message>
    <message>
        <source>&amp;Payout Calculator</source>
        <translation>Calculadora de &amp;premios</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>C&amp;lose All</source>
        <translation>Cerrar &amp;todas</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Archivos rec&amp;ientes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tournament</source>
        <translation>&amp;Torneo</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>Ve&amp;ntanas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Find Player…</source>
        <translation>&amp;Buscar jugador…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar a&amp;nterior</translation>
    </message>
    <message>
        <source>Players&apos; &amp;Display</source>
        <translation>Pa&amp;ntalla de jugadores</translation>
    </message>
    <message>
        <source>Players&apos; Display &amp;Shows</source>
        <translation>La pantalla de jugadores &amp;muestra</translation>
    </message>
</context>
<context>
    <name>quillon::Messages</name>
    <message>
        <source>An error occured when trying to change the font</source>
        <translation>Se produjo un error al intentar cambiar la fuente</translation>
    </message>
    <message>
        <source>An error occured when trying to change the font
Error number: 11Division by zero</source>
        <translation>Se produjo un error al intentar cambiar la fuente
Número de error: 11División por cero</translation>
    </message>
    <message>
        <source>The chart has no file yet.</source>
        <translation>El cuadro aún no tiene archivo.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>the new content did not read back as it was written</source>
        <translation>el contenido nuevo no se pudo releer tal como se escribió</translation>
    </message>
    <message>
        <source>No player was named.</source>
        <translation>No se indicó ningún jugador.</translation>
    </message>
    <message>
        <source>Cannot add empty text into the players list.</source>
        <translation>No se puede añadir un texto vacío a la lista de jugadores.</translation>
    </message>
    <message>
        <source>A bye is not a player.</source>
        <translation>Un bye no es un jugador.</translation>
    </message>
    <message>
        <source>This player already exist. Please choose another name.</source>
        <translation>Este jugador ya existe. Elija otro nombre.</translation>
    </message>
    <message>
        <source>This tournament is full: every first-round seat holds a player.</source>
        <translation>El torneo está completo: todos los puestos de la primera ronda tienen jugador.</translation>
    </message>
    <message>
        <source>No bye is left for a late entry: every bye&apos;s opponent has already played on.</source>
        <translation>No queda ningún bye para una inscripción tardía: todos los rivales de un bye ya han seguido jugando.</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: no se puede escribir: %2</translation>
    </message>
    <message>
        <source>%1: the waiting times cannot be written: %2</source>
        <translation>%1: no se pueden escribir los tiempos de espera: %2</translation>
    </message>
    <message>
        <source>its other hard links could not be brought up to date (%1); this name holds the chart</source>
        <translation>sus otros enlaces duros no se pudieron actualizar (%1); este nombre contiene el cuadro</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: línea %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a player of this chart.</source>
        <translation>%1 no es un jugador de este cuadro.</translation>
    </message>
    <message>
        <source>%1 has already withdrawn.</source>
        <translation>%1 ya se ha retirado.</translation>
    </message>
    <message>
        <source>A chart can record at most %1 withdrawals.</source>
        <translation>Un cuadro admite como máximo %1 retiradas.</translation>
    </message>
    <message>
        <source>%1 is entered in the first round.</source>
        <translation>%1 queda inscrito en la primera ronda.</translation>
    </message>
    <message>
        <source>%1 has a bye in match %2</source>
        <translation>%1 tiene un bye en la partida %2</translation>
    </message>
    <message>
        <source>%1 plays %2 in match %3</source>
        <translation>%1 juega contra %2 en la partida %3</translation>
    </message>
    <message>
        <source>line %1 holds a control character: %2</source>
        <translation>la línea %1 contiene un carácter de control: %2</translation>
    </message>
</context>
<context>
    <name>quillon::NewTournamentDialog</name>
    <message>
        <source>New Tournament</source>
        <translation>Nuevo torneo</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Cuadros</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>quillon::OptionsDialog</name>
    <message>
        <source>Vantor Options</source>
        <translation>Opciones de Vantor</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Don&apos;t Show Welcome Dialog</source>
        <translation>No mostrar la bienvenida</translation>
    </message>
    <message>
        <source>Don&apos;t Show Splash Screen</source>
        <translation>No mostrar la portada</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Players&apos; Display</source>
        <translation>Pantalla de jugadores</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Each part shown for:</source>
        <translation>Tiempo de cada parte:</translation>
    </message>
</context>
<context>
    <name>quillon::OutputCommands</name>
    <message>
        <source>The chart could not be printed on %1.</source>
        <translation>No se pudo imprimir el cuadro en %1.</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>la impresora</translation>
    </message>
    <message>
        <source>There is no printer to print on. Set up a default printer in the system&apos;s printer settings and try again.</source>
        <translation>No hay ninguna impresora. Configure una impresora predeterminada en los ajustes de impresión del sistema y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista previa - %1</translation>
    </message>
    <message>
        <source>JPEG Files (*.JPG)|*.JPG|All Files (*.*)|*.*</source>
        <translation>Archivos JPEG (*.JPG)|*.JPG|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Failed to save the picture to the file: &apos;%1&apos;</source>
        <translation>No se pudo guardar la imagen en el archivo «%1»</translation>
    </message>
    <message>
        <source>Fit to %1 pages</source>
        <translation>Ajustar a %1 páginas</translation>
    </message>
    <message>
        <source>Fit to 1 page</source>
        <translation>Ajustar a 1 página</translation>
    </message>
    <message>
        <source>The whole chart on %1, as large as the paper holds it; off: names at a readable size over as many pages as that takes</source>
        <translation>El cuadro completo en %1, tan grande como lo permita el papel; desactivado: nombres a tamaño legible en tantas páginas como haga falta</translation>
    </message>
    <message>
        <source>one page</source>
        <translation>una página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
</context>
<context>
    <name>quillon::PagePlan</name>
    <message>
        <source> p. %1</source>
        <translation> pág. %1</translation>
    </message>
    <message>
        <source>Losers&apos; round %1</source>
        <translation>Ronda de perdedores %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Winners&apos; side</source>
        <translation>Lado de ganadores</translation>
    </message>
    <message>
        <source>Losers&apos; side</source>
        <translation>Lado de perdedores</translation>
    </message>
</context>
<context>
    <name>quillon::PayoutDialog</name>
    <message>
        <source>You can only enter numbers into this field.</source>
        <translation>En este campo solo se pueden escribir números.</translation>
    </message>
    <message>
        <source>Payout Calculator</source>
        <translation>Calculadora de premios</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Número de jugadores</translation>
    </message>
    <message>
        <source>Entry fee</source>
        <translation>Inscripción</translation>
    </message>
    <message>
        <source>Added money</source>
        <translation>Dinero añadido</translation>
    </message>
    <message>
        <source>Gross purse</source>
        <translation>Bolsa bruta</translation>
    </message>
    <message>
        <source>Total purse</source>
        <translation>Bolsa total</translation>
    </message>
    <message>
        <source>Entry Fee:</source>
        <translation>Inscripción:</translation>
    </message>
    <message>
        <source>Added Money:</source>
        <translation>Añadido:</translation>
    </message>
    <message>
        <source>Gross Purse:</source>
        <translation>Bolsa bruta:</translation>
    </message>
    <message>
        <source>Total Purse:</source>
        <translation>Bolsa total:</translation>
    </message>
    <message>
        <source>House fee as a percentage</source>
        <translation>Comisión de la sala en porcentaje</translation>
    </message>
    <message>
        <source>House fee as an amount</source>
        <translation>Comisión de la sala como importe</translation>
    </message>
    <message>
        <source>House fee percentage</source>
        <translation>Porcentaje de la comisión</translation>
    </message>
    <message>
        <source>House fee amount</source>
        <translation>Importe de la comisión</translation>
    </message>
    <message>
        <source>House Fee:</source>
        <translation>Comisión:</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Payout</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Place, row %1</source>
        <translation>Puesto, fila %1</translation>
    </message>
    <message>
        <source>Percentage, row %1</source>
        <translation>Porcentaje, fila %1</translation>
    </message>
    <message>
        <source>Payout, row %1</source>
        <translation>Premio, fila %1</translation>
    </message>
    <message>
        <source>Total percentage</source>
        <translation>Porcentaje total</translation>
    </message>
    <message>
        <source>Total payout</source>
        <translation>Premio total</translation>
    </message>
    <message>
        <source>Total %</source>
        <translation>Total %</translation>
    </message>
    <message>
        <source>Total Payout</source>
        <translation>Total premios</translation>
    </message>
    <message>
        <source>Total % is not 100.</source>
        <translation>El total % no es 100.</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>&amp;Apply to Chart</source>
        <translation>&amp;Aplicar al cuadro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>More than one row of the calculator pays place %1; the chart took the first of them.</source>
        <translation>Más de una fila de la calculadora paga el puesto %1; el cuadro tomó la primera.</translation>
    </message>
    <message>
        <source># of Players:</source>
        <translation>Nº de jugadores:</translation>
    </message>
</context>
<context>
    <name>quillon::PlayerListDialog</name>
    <message>
        <source>Cannot add empty text into the players list.</source>
        <translation>No se puede añadir un texto vacío a la lista de jugadores.</translation>
    </message>
    <message>
        <source>This player already exist. Please choose another name.</source>
        <translation>Este jugador ya existe. Elija otro nombre.</translation>
    </message>
    <message>
        <source>The byes are out of sync, please add the player manually in round 1</source>
        <translation>Los byes no cuadran; añada al jugador a mano en la ronda 1</translation>
    </message>
    <message>
        <source>This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 32 players.</source>
        <translation>¡Este torneo está lleno! Elija en el tipo de cuadro uno de 32 jugadores.</translation>
    </message>
    <message>
        <source>This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 64 players.</source>
        <translation>¡Este torneo está lleno! Elija en el tipo de cuadro uno de 64 jugadores.</translation>
    </message>
    <message>
        <source>This tournament is full! You should consider dividing the players among two 64 player charts.</source>
        <translation>¡Este torneo está lleno! Considere repartir a los jugadores en dos cuadros de 64.</translation>
    </message>
    <message>
        <source>This tournament is full! You should consider dividing the players among two 128 player charts.</source>
        <translation>¡Este torneo está lleno! Considere repartir a los jugadores en dos cuadros de 128.</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Enter adds the name to the list</source>
        <translation>Intro añade el nombre a la lista</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Ca&amp;mbiar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>Add the names of a text file, one a line, or of the first column of a CSV file</source>
        <translation>Añadir los nombres de un archivo de texto, uno por línea, o de la primera columna de un archivo CSV</translation>
    </message>
    <message>
        <source>The players entered, in the order they were entered</source>
        <translation>Los jugadores inscritos, en el orden en que se anotaron</translation>
    </message>
    <message>
        <source>Player Count:</source>
        <translation>Jugadores:</translation>
    </message>
    <message>
        <source>Seed Players</source>
        <translation>Cabezas de serie</translation>
    </message>
    <message>
        <source>Select this option if you want the players distributed throughout the field according to skill level. Enter player names in order of skill level.</source>
        <translation>Marque esta opción si quiere repartir a los jugadores por el cuadro según su nivel. Escriba los nombres por orden de nivel.</translation>
    </message>
    <message>
        <source>When using the seeding option, enter players from highest to lowest skill level. Players will be distributed accordingly.</source>
        <translation>Con cabezas de serie, escriba los jugadores del nivel más alto al más bajo. Se repartirán según ese orden.</translation>
    </message>
    <message>
        <source>Bracket Type</source>
        <translation>Tipo de cuadro</translation>
    </message>
    <message>
        <source>Bracket type</source>
        <translation>Tipo de cuadro</translation>
    </message>
    <message>
        <source>Tournament status light</source>
        <translation>Indicador del estado del torneo</translation>
    </message>
    <message>
        <source>Tournement Not Started</source>
        <translation>Torneo sin empezar</translation>
    </message>
    <message>
        <source>Tournament Started</source>
        <translation>Torneo empezado</translation>
    </message>
    <message>
        <source>Import Players</source>
        <translation>Importar jugadores</translation>
    </message>
    <message>
        <source>Lists of names (*.txt *.csv);;All files (*)</source>
        <translation>Listas de nombres (*.txt *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>la lista está llena</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>ya está en la lista</translation>
    </message>
    <message>
        <source>no bye is free for a late entry</source>
        <translation>no queda ningún bye libre para una inscripción tardía</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>1 of the %1 names was not added:
</source>
        <translation>No se añadió 1 de los %1 nombres:
</translation>
    </message>
    <message>
        <source>%1 of the %2 names were not added:
</source>
        <translation>No se añadieron %1 de los %2 nombres:
</translation>
    </message>
    <message>
        <source>Name Change</source>
        <translation>Cambio de nombre</translation>
    </message>
    <message>
        <source>Enter player&apos;s name</source>
        <translation>Escriba el nombre del jugador</translation>
    </message>
    <message>
        <source>There are too many players for a %1 player chart</source>
        <translation>Hay demasiados jugadores para un cuadro de %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 is not a list of names. Import reads text: one name a line, or a CSV file whose first column holds the names.</source>
        <translation>%1 no es una lista de nombres. Importar lee texto: un nombre por línea, o un archivo CSV con los nombres en la primera columna.</translation>
    </message>
    <message>
        <source>%1 is not a list of names (%2). Import reads text: one name a line, or a CSV file whose first column holds the names.</source>
        <translation>%1 no es una lista de nombres (%2). Importar lee texto: un nombre por línea, o un archivo CSV con los nombres en la primera columna.</translation>
    </message>
</context>
<context>
    <name>quillon::PlayersDisplay</name>
    <message>
        <source>Players&apos; Display</source>
        <translation>Pantalla de jugadores</translation>
    </message>
    <message>
        <source>The &amp;Active Chart</source>
        <translation>El cuadro &amp;activo</translation>
    </message>
    <message>
        <source>Each Open Chart in &amp;Turn</source>
        <translation>Cada cuadro abierto por &amp;turno</translation>
    </message>
    <message>
        <source>Screen %1 (%2 x %3)</source>
        <translation>Pantalla %1 (%2 x %3)</translation>
    </message>
    <message>
        <source>No chart is open</source>
        <translation>No hay ningún cuadro abierto</translation>
    </message>
</context>
<context>
    <name>quillon::PrintLayout</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>quillon::RecentFilesMenu</name>
    <message>
        <source>%1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>%1 ya no existe. Se ha quitado de la lista de archivos recientes.</translation>
    </message>
</context>
<context>
    <name>quillon::RecordResultDialog</name>
    <message>
        <source>Record Result</source>
        <translation>Anotar resultado</translation>
    </message>
    <message>
        <source>&amp;Match or table:</source>
        <translation>&amp;Partida o mesa:</translation>
    </message>
    <message>
        <source>12 or T7</source>
        <translation>12 o T7</translation>
    </message>
    <message>
        <source>Match number or table</source>
        <translation>Número de partida o mesa</translation>
    </message>
    <message>
        <source>A match number, or T and a table number</source>
        <translation>Un número de partida, o T y un número de mesa</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Racks:</translation>
    </message>
    <message>
        <source>Match found</source>
        <translation>Partida encontrada</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Anotar</translation>
    </message>
    <message>
        <source>There is no table %1.</source>
        <translation>No existe la mesa %1.</translation>
    </message>
    <message>
        <source>No match is playing at %1.</source>
        <translation>No se juega ninguna partida en %1.</translation>
    </message>
    <message>
        <source>There is no match %1.</source>
        <translation>No existe la partida %1.</translation>
    </message>
    <message>
        <source>Match %1 is not ready to be played.</source>
        <translation>La partida %1 aún no se puede jugar.</translation>
    </message>
    <message>
        <source>Games won by %1</source>
        <translation>Racks ganados por %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Player %1: %2 wins</source>
        <translation>Jugador %1: gana %2</translation>
    </message>
    <message>
        <source>, match %1</source>
        <translation>, partida %1</translation>
    </message>
    <message>
        <source>Type a match number or a table.</source>
        <translation>Escriba un número de partida o una mesa.</translation>
    </message>
    <message>
        <source>Choose the winner: 1 or 2.</source>
        <translation>Elija al ganador: 1 o 2.</translation>
    </message>
</context>
<context>
    <name>quillon::SaveFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Confirmar Guardar como</translation>
    </message>
</context>
<context>
    <name>quillon::SplashScreen</name>
    <message>
        <source>For Linux</source>
        <translation>Para Linux</translation>
    </message>
    <message>
        <source>Version %1.0%2.%3</source>
        <translation>Versión %1.0%2.%3</translation>
    </message>
</context>
<context>
    <name>quillon::StandingsDialog</name>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gan.</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perd.</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Racks gan.</translation>
    </message>
    <message>
        <source>Games Lost</source>
        <translation>Racks perd.</translation>
    </message>
    <message>
        <source>Payout</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation>Retirado</translation>
    </message>
    <message>
        <source>Still in</source>
        <translation>En juego</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Campeón</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Every player with place, wins, losses, games and payout</source>
        <translation>Cada jugador con puesto, victorias, derrotas, racks y premio</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Standings as CSV…</source>
        <translation>Clasificación en CSV…</translation>
    </message>
    <message>
        <source>Results as JSON…</source>
        <translation>Resultados en JSON…</translation>
    </message>
    <message>
        <source>No chart is open.</source>
        <translation>No hay ningún cuadro abierto.</translation>
    </message>
    <message>
        <source>Print Preview - Standings</source>
        <translation>Vista previa - Clasificación</translation>
    </message>
</context>
<context>
    <name>quillon::StartUp</name>
    <message>
        <source>%1 was changed on %2, after its recovery copy was made on %3.

Open as Untitled opens the copy as a new chart and leaves the file as it is; Restore Anyway opens the copy for the file, and saving it asks before replacing the newer file.</source>
        <translation>%1 se cambió el %2, después de hacerse su copia de recuperación el %3.

Abrir sin título abre la copia como un cuadro nuevo y deja el archivo como está; Restaurar igualmente abre la copia para el archivo, y al guardarla se preguntará antes de reemplazar el archivo más reciente.</translation>
    </message>
    <message>
        <source>Open as Untitled</source>
        <translation>Abrir sin título</translation>
    </message>
    <message>
        <source>Restore Anyway</source>
        <translation>Restaurar igualmente</translation>
    </message>
    <message>
        <source>These recovery files cannot be read and were moved to %1:
</source>
        <translation>Estos archivos de recuperación no se pueden leer y se movieron a %1:
</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>quillon: unknown option %1
Try &apos;quillon --help&apos; for more information.
</source>
        <translation>quillon: opción desconocida %1
Pruebe «quillon --help» para más información.
</translation>
    </message>
    <message>
        <source>Quillon ended without saving this chart. Its changes can be recovered:

</source>
        <translation>Quillon se cerró sin guardar este cuadro. Sus cambios se pueden recuperar:

</translation>
    </message>
    <message>
        <source>Quillon ended without saving %1 charts. The changes of chart %2 of %1 can be recovered:

</source>
        <translation>Quillon se cerró sin guardar %1 cuadros. Los cambios del cuadro %2 de %1 se pueden recuperar:

</translation>
    </message>
    <message>
        <source>
Last change: %1</source>
        <translation>
Último cambio: %1</translation>
    </message>
    <message>
        <source>

Restore opens it with its changes, to be saved; Discard deletes the changes.</source>
        <translation>

Restaurar lo abre con sus cambios, para guardarlo; Descartar borra los cambios.</translation>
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
        <translation>uso: quillon [--new-instance] [ARCHIVO.qln]
Inicia Quillon, los cuadros de torneos de eliminación, y abre en él ARCHIVO.qln.
Si ya hay un Quillon en marcha, este recibe el archivo y este inicio termina.

  --new-instance  un Quillon propio, aunque ya haya uno en marcha
  -h, --help      este texto
  -V, --version   la versión
  --              cada palabra que sigue forma parte del nombre del archivo

quillon-cli maneja los mismos cuadros sin ventana; quillon-cli --help enumera sus órdenes.
</translation>
    </message>
</context>
<context>
    <name>quillon::TableBoardPanel</name>
    <message>
        <source>Table Board</source>
        <translation>Tablero de mesas</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Mesas</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Waiting since</source>
        <translation>Espera desde</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Enter or a double click gives the match the next free table</source>
        <translation>Intro o un doble clic da a la partida la siguiente mesa libre</translation>
    </message>
    <message>
        <source>Each table with the match playing on it</source>
        <translation>Cada mesa con la partida que se juega en ella</translation>
    </message>
    <message>
        <source>&amp;Call Next</source>
        <translation>&amp;Llamar</translation>
    </message>
    <message>
        <source>&amp;Table Board</source>
        <translation>Ta&amp;blero de mesas</translation>
    </message>
    <message>
        <source>Print Match S&amp;lips...</source>
        <translation>Imprimir papeletas de parti&amp;da...</translation>
    </message>
    <message>
        <source>Print Call S&amp;heet...</source>
        <translation>Imprimir &amp;hoja de llamadas...</translation>
    </message>
    <message>
        <source>No chart</source>
        <translation>Sin cuadro</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>This table was given to more than one match</source>
        <translation>Esta mesa se asignó a más de una partida</translation>
    </message>
    <message>
        <source>The tournament has not started</source>
        <translation>El torneo no ha empezado</translation>
    </message>
    <message>
        <source>No tables: set the number of tables in the player list</source>
        <translation>Sin mesas: indique el número de mesas en la lista de jugadores</translation>
    </message>
    <message>
        <source>%1 of %2 tables busy, %3 up next</source>
        <translation>%1 de %2 mesas ocupadas, %3 en espera</translation>
    </message>
    <message>
        <source>No table is free for %1</source>
        <translation>No hay mesa libre para %1</translation>
    </message>
    <message>
        <source>Call: </source>
        <translation>Llamada: </translation>
    </message>
    <message>
        <source>Print Match Slips</source>
        <translation>Imprimir papeletas de partida</translation>
    </message>
    <message>
        <source>Print Call Sheet</source>
        <translation>Imprimir hoja de llamadas</translation>
    </message>
</context>
<context>
    <name>quillon::TournamentImage</name>
    <message>
        <source>The picture could not be made.</source>
        <translation>No se pudo crear la imagen.</translation>
    </message>
</context>
<context>
    <name>quillon::WelcomeDialog</name>
    <message>
        <source>Welcome to Quillon</source>
        <translation>Bienvenido a Quillon</translation>
    </message>
    <message>
        <source>&amp;Create new tournament</source>
        <translation>&amp;Crear un torneo nuevo</translation>
    </message>
    <message>
        <source>&amp;Open existing tournament</source>
        <translation>&amp;Abrir un torneo existente</translation>
    </message>
</context>
<context>
    <name>quillon::ZoomStatus</name>
    <message>
        <source>Zoom of the active chart</source>
        <translation>Zoom del cuadro activo</translation>
    </message>
    <message>
        <source>Zoom %1 (fit to window)</source>
        <translation>Zoom %1 (ajustado a la ventana)</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
</context>
</TS>
