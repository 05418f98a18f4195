<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Quilora</source>
        <extracomment>The program's name in menus; keep it unless the game is known by another name in your language.</extracomment>
        <translation>Quilora</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Puzle de imágenes</translation>
    </message>
    <message>
        <source>Turn your pictures into puzzles, solve them, and send them to friends as gifts</source>
        <translation>Convierte tus imágenes en puzles, resuélvelos y envíaselos a tus amigos como regalo</translation>
    </message>
    <message>
        <source>puzzle;picture;photo;tiles;gift;</source>
        <extracomment>Search words of the menus, each followed by a semicolon; English words may stay beside yours.</extracomment>
        <translation>puzle;rompecabezas;imagen;foto;piezas;regalo;</translation>
    </message>
    <message>
        <source>Untangle pictures row by row</source>
        <extracomment>The software centre's one-line summary: at most 35 characters.</extracomment>
        <translation>Desenreda imágenes fila a fila</translation>
    </message>
    <message>
        <source>Quilora turns any picture into a puzzle of two to five rows by two to five columns. The game tangles it by shifting whole rows and columns around, and you drag them back until the picture is whole again, while every cell stays disguised by an effect: darkened, negative, hidden behind a pattern or shown at a low resolution.</source>
        <translation>Quilora convierte cualquier imagen en un puzle de dos a cinco filas por dos a cinco columnas. El juego lo mezcla desplazando filas y columnas enteras, y tú las arrastras de vuelta hasta que la imagen vuelve a estar completa, mientras cada casilla sigue disfrazada por un efecto: oscurecida, en negativo, oculta tras un patrón o mostrada a baja resolución.</translation>
    </message>
    <message>
        <source>A library of puzzles with thumbnails that shows which ones are solved</source>
        <translation>Una biblioteca de puzles con miniaturas que muestra cuáles están resueltos</translation>
    </message>
    <message>
        <source>A description for every puzzle</source>
        <translation>Una descripción para cada puzle</translation>
    </message>
    <message>
        <source>Undo, redo and a hint when you are stuck</source>
        <translation>Deshacer, rehacer y una pista cuando te atascas</translation>
    </message>
    <message>
        <source>Played with the mouse or with the keyboard alone</source>
        <translation>Se juega con el ratón o solo con el teclado</translation>
    </message>
    <message>
        <source>Several puzzles packed into one gift file, saved or mailed to a friend</source>
        <translation>Varios puzles en un archivo de regalo, guardado o enviado por correo a un amigo</translation>
    </message>
    <message>
        <source>Gifts from friends taken into the library with a double click</source>
        <translation>Los regalos de amigos pasan a la biblioteca con un doble clic</translation>
    </message>
    <message>
        <source>A tangled puzzle: drag its rows and columns back into place</source>
        <translation>Un puzle mezclado: arrastra sus filas y columnas a su sitio</translation>
    </message>
    <message>
        <source>The same board under a dark style</source>
        <translation>El mismo tablero con un estilo oscuro</translation>
    </message>
    <message>
        <source>The library of puzzles with their thumbnails and status</source>
        <translation>La biblioteca de puzles con sus miniaturas y su estado</translation>
    </message>
    <message>
        <source>A solved puzzle shows its whole picture</source>
        <translation>Un puzle resuelto muestra su imagen completa</translation>
    </message>
    <message>
        <source>Quilora puzzle gift</source>
        <extracomment>The kinds of file a file manager shows.</extracomment>
        <translation>Regalo de puzles de Quilora</translation>
    </message>
    <message>
        <source>Quilora puzzle</source>
        <translation>Puzle de Quilora</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Quilora</source>
        <translation>Acerca de Quilora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>A picture puzzle game: shift rows and columns
until the hidden picture is whole again.</source>
        <translation>Un juego de puzles de imágenes: desplaza filas y columnas
hasta que la imagen oculta vuelva a estar completa.</translation>
    </message>
    <message>
        <source>Made by the Quilora team. Free to play and to share.</source>
        <translation>Creado por el equipo de Quilora. Gratis para jugar y compartir.</translation>
    </message>
    <message>
        <source>Help is available in English only.</source>
        <translation>La ayuda solo está disponible en inglés.</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visita</translation>
    </message>
    <message>
        <source>Mail to:</source>
        <translation>Escribe a:</translation>
    </message>
    <message>
        <source>Quilora icon</source>
        <translation>Icono de Quilora</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 en el navegador web</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>Dirección de correo</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Redacta un correo para %1</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>cell %1 of %2</source>
        <translation>casilla %1 de %2</translation>
    </message>
    <message>
        <source>%1, at home</source>
        <translation>%1, en su sitio</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacía</translation>
    </message>
    <message>
        <source>%1, belongs at row %2, column %3</source>
        <translation>%1, va en la fila %2, columna %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the right</source>
        <translation>
            <numerusform>Pista: fila %1, %n casilla a la derecha</numerusform>
            <numerusform>Pista: fila %1, %n casillas a la derecha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the left</source>
        <translation>
            <numerusform>Pista: fila %1, %n casilla a la izquierda</numerusform>
            <numerusform>Pista: fila %1, %n casillas a la izquierda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells down</source>
        <translation>
            <numerusform>Pista: columna %1, %n casilla hacia abajo</numerusform>
            <numerusform>Pista: columna %1, %n casillas hacia abajo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells up</source>
        <translation>
            <numerusform>Pista: columna %1, %n casilla hacia arriba</numerusform>
            <numerusform>Pista: columna %1, %n casillas hacia arriba</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>TDescriptionForm</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>The puzzle's description, to edit</source>
        <translation>Descripción del puzle, editable</translation>
    </message>
    <message>
        <source>The puzzle's description, read only</source>
        <translation>Descripción del puzle, solo lectura</translation>
    </message>
</context>
<context>
    <name>TExampleForm</name>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>&amp;Show At Start</source>
        <translation>&amp;Mostrar al inicio</translation>
    </message>
    <message>
        <source>Show this example when the game starts</source>
        <translation>Mostrar este ejemplo al iniciar el juego</translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation>&amp;Animar</translation>
    </message>
    <message>
        <source>Repeat animation</source>
        <translation>Repetir la animación</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Drag rows and columns
until the picture
is whole again.</source>
        <translation>Arrastra filas y columnas
hasta que la imagen
vuelva a estar completa.</translation>
    </message>
    <message>
        <source>Example animation</source>
        <translation>Animación de ejemplo</translation>
    </message>
    <message>
        <source>A puzzle being solved, one move after another</source>
        <translation>Un puzle que se resuelve movimiento a movimiento</translation>
    </message>
</context>
<context>
    <name>TGiftAimForm</name>
    <message>
        <source>Where should the gift go?</source>
        <translation>¿Qué quieres hacer con el regalo?</translation>
    </message>
    <message>
        <source>&amp;Save On Disk</source>
        <translation>&amp;Guardar en disco</translation>
    </message>
    <message>
        <source>Send By E-&amp;Mail</source>
        <translation>Enviar por &amp;correo electrónico</translation>
    </message>
    <message>
        <source>Save the gift as a file</source>
        <translation>Guardar el regalo como archivo</translation>
    </message>
    <message>
        <source>Attach the gift to a new mail</source>
        <translation>Adjuntar el regalo a un correo nuevo</translation>
    </message>
</context>
<context>
    <name>TMessages</name>
    <message>
        <source>There is not enough memory for the puzzle file %1</source>
        <translation>No hay memoria suficiente para el archivo de puzle %1</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command</source>
        <translation>No hay memoria suficiente para completar esta acción</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged</source>
        <translation>El archivo de puzle %1 está dañado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>This puzzle requires </source>
        <translation>Este puzle requiere </translation>
    </message>
    <message>
        <source> version </source>
        <translation> versión </translation>
    </message>
    <message>
        <source> or later.</source>
        <translation> o posterior.</translation>
    </message>
    <message>
        <source>Save changes to puzzle "</source>
        <translation>¿Guardar los cambios del puzle "</translation>
    </message>
    <message>
        <source>Save changed position of puzzle "</source>
        <translation>¿Guardar la nueva posición del puzle "</translation>
    </message>
    <message>
        <source>Delete puzzle "</source>
        <translation>¿Eliminar el puzle "</translation>
    </message>
    <message>
        <source>The puzzle "%1" cannot be deleted: %2</source>
        <translation>No se puede eliminar el puzle "%1": %2</translation>
    </message>
    <message>
        <source>The puzzle will be tangled before saving.</source>
        <translation>El puzle se mezclará antes de guardarlo.</translation>
    </message>
    <message>
        <source>Open a picture to create puzzle</source>
        <translation>Abrir una imagen para crear un puzle</translation>
    </message>
    <message>
        <source> holds no picture.</source>
        <translation> no contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>Show the solution? The picture will be revealed, and this game will not count as a result. You can undo the moves afterwards.</source>
        <translation>¿Mostrar la solución? Se revelará la imagen y esta partida no contará como resultado. Después podrás deshacer los movimientos.</translation>
    </message>
    <message>
        <source>Cannot make a folder to check the puzzle file %1: %2</source>
        <translation>No se puede crear una carpeta para comprobar el archivo de puzle %1: %2</translation>
    </message>
    <message>
        <source>holds no picture</source>
        <translation>no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>Cannot make a folder for the picture "%1": %2</source>
        <translation>No se puede crear una carpeta para la imagen "%1": %2</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be kept for the puzzle: %2</source>
        <translation>No se puede conservar la imagen "%1" para el puzle: %2</translation>
    </message>
    <message>
        <source>Save Gift As</source>
        <translation>Guardar regalo como</translation>
    </message>
    <message>
        <source>Gift</source>
        <translation>Regalo</translation>
    </message>
    <message>
        <source>No mail program was found to send the gift.</source>
        <translation>No se ha encontrado ningún programa de correo para enviar el regalo.</translation>
    </message>
    <message>
        <source>Do you want to save the gift on disk instead?</source>
        <translation>¿Quieres guardar el regalo en el disco en su lugar?</translation>
    </message>
    <message>
        <source>Solved by the shown solution</source>
        <translation>Resuelto con la solución mostrada</translation>
    </message>
    <message>
        <source>Edit mode: tangle and save the puzzle to play it</source>
        <translation>Modo de edición: mezcla y guarda el puzle para jugarlo</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>Review Description</source>
        <translation>Ver descripción</translation>
    </message>
    <message>
        <source>Create Gift</source>
        <translation>Crear regalo</translation>
    </message>
    <message>
        <source>Open puzzle</source>
        <translation>Abrir puzle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save puzzle</source>
        <translation>Guardar puzle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>" is not valid file name.</source>
        <translation>" no es un nombre de archivo válido.</translation>
    </message>
    <message>
        <source>Puzzle(s) selected for gift: </source>
        <translation>Puzles seleccionados para el regalo: </translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Movimientos: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Hints: %1</source>
        <translation>Pistas: %1</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Resuelto en %1</translation>
    </message>
    <message>
        <source>best: %1</source>
        <translation>mejor: %1</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>The %1 %2 is larger than %3</source>
        <translation>%2 (%1) ocupa más de %3</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>Se ha agotado la cuota de disco</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>El disco es de solo lectura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged and cannot be packed into a gift</source>
        <translation>El archivo de puzle %1 está dañado y no se puede incluir en un regalo</translation>
    </message>
    <message>
        <source>The gift working copy of %1 changed its length</source>
        <translation>La copia de trabajo de %1 para el regalo ha cambiado de tamaño</translation>
    </message>
    <message>
        <source> The gift package is damaged: the puzzles after the damaged part could not be added.</source>
        <translation> El paquete de regalo está dañado: no se han podido añadir los puzles posteriores a la parte dañada.</translation>
    </message>
    <message>
        <source> A puzzle was left out:</source>
        <translation> Se ha omitido un puzle:</translation>
    </message>
    <message>
        <source>Too many puzzles for one gift</source>
        <translation>Demasiados puzles para un solo regalo</translation>
    </message>
    <message>
        <source>"%1" is not the name of a library puzzle</source>
        <translation>"%1" no es el nombre de ningún puzle de la biblioteca</translation>
    </message>
    <message>
        <source>The puzzle %1 is too large for a gift</source>
        <translation>El puzle %1 es demasiado grande para un regalo</translation>
    </message>
    <message>
        <source>The gift would be larger than %1 MB, which cannot be taken; choose fewer puzzles</source>
        <translation>El regalo ocuparía más de %1 MB y no se podría recibir; elige menos puzles</translation>
    </message>
    <message>
        <source>Cannot make a folder for the gift working copy: %1</source>
        <translation>No se puede crear una carpeta para la copia de trabajo del regalo: %1</translation>
    </message>
    <message>
        <source>The puzzle library folder %1 does not exist</source>
        <translation>La carpeta de la biblioteca de puzles %1 no existe</translation>
    </message>
    <message>
        <source>is too large to show at this zoom</source>
        <translation>es demasiado grande para mostrarse con este zoom</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>Imágenes %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n hints</source>
        <translation>
            <numerusform>con %n pista</numerusform>
            <numerusform>con %n pistas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fresh puzzles are added.</source>
        <translation>
            <numerusform>Se ha añadido %n puzle nuevo.</numerusform>
            <numerusform>Se han añadido %n puzles nuevos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hello!
I created for you puzzles that contain pictures! If you
want to see the real picture, you should solve the puzzle!
To solve the puzzle, you will need the %1
program. You can download it for free:
%2
After you install the program, open the attached file
in your mail program. With %1, you will be
able to create new puzzles for your friends as well
as to solve the puzzles that were made for you!</source>
        <extracomment>The letter mailed with a gift. %1 is the game's name; %2, the download address, keeps a line of its own. Break the other lines where they read well.</extracomment>
        <translation>¡Hola!
¡He creado para ti puzles que esconden imágenes! Si quieres
ver la imagen real, ¡tendrás que resolver el puzle!
Para resolverlo necesitas el programa %1.
Puedes descargarlo gratis:
%2
Cuando hayas instalado el programa, abre el archivo adjunto
desde tu programa de correo. Con %1 también podrás
crear puzles nuevos para tus amigos y resolver
los que otros hayan hecho para ti.</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Editar descripción</translation>
    </message>
    <message>
        <source>unexpected end of data at byte %1</source>
        <translation>fin de datos inesperado en el byte %1</translation>
    </message>
    <message>
        <source>unterminated text at byte %1</source>
        <translation>texto sin terminar en el byte %1</translation>
    </message>
    <message>
        <source>offset %1 lies outside the data</source>
        <translation>el desplazamiento %1 queda fuera de los datos</translation>
    </message>
    <message>
        <source>The puzzle file %1 cannot be read back after saving</source>
        <translation>El archivo de puzle %1 no se puede volver a leer después de guardarlo</translation>
    </message>
    <message>
        <source>A thumbnail must be 1 to %1 pixels a side, not %2</source>
        <translation>Una miniatura debe medir de 1 a %1 píxeles por lado, no %2</translation>
    </message>
    <message>
        <source>The gift package %1 holds no puzzle</source>
        <translation>El paquete de regalo %1 no contiene ningún puzle</translation>
    </message>
    <message>
        <source>Cannot make a PNG thumbnail of %1</source>
        <translation>No se puede crear una miniatura PNG de %1</translation>
    </message>
    <message>
        <source>the board is damaged (%1 x %2 cells, empty row %3, empty column %4)</source>
        <translation>el tablero está dañado (%1 x %2 casillas, fila vacía %3, columna vacía %4)</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>el archivo es más corto que antes</translation>
    </message>
    <message>
        <source>a part lies outside the file</source>
        <translation>una parte queda fuera del archivo</translation>
    </message>
    <message>
        <source>a puzzle file cannot have %1 bytes</source>
        <translation>un archivo de puzle no puede tener %1 bytes</translation>
    </message>
    <message>
        <source>the offsets %1 and %2 do not fit a file of %3 bytes</source>
        <translation>los desplazamientos %1 y %2 no caben en un archivo de %3 bytes</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read: it takes %2 bytes, more than the %3 a thumbnail may take</source>
        <translation>No se puede leer la imagen "%1": ocupa %2 bytes, más de los %3 que puede ocupar una miniatura</translation>
    </message>
    <message>
        <source>the description takes %1 bytes</source>
        <translation>la descripción ocupa %1 bytes</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged: %2</source>
        <translation>El archivo de puzle %1 está dañado: %2</translation>
    </message>
    <message>
        <source>The puzzle file %1 holds no thumbnail</source>
        <translation>El archivo de puzle %1 no contiene ninguna miniatura</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the board has not been drawn</source>
        <translation>No se puede guardar el archivo de puzle %1: el tablero no se ha dibujado</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the picture is %2 x %3 pixels, larger than the %4 pixels a side and %5 megapixels a puzzle can keep</source>
        <translation>No se puede guardar el archivo de puzle %1: la imagen mide %2 x %3 píxeles, más de los %4 píxeles por lado y %5 megapíxeles que admite un puzle</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the description takes %2 bytes, more than the %3 a puzzle can keep</source>
        <translation>No se puede guardar el archivo de puzle %1: la descripción ocupa %2 bytes, más de los %3 que admite un puzle</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the puzzle is too large</source>
        <translation>No se puede guardar el archivo de puzle %1: el puzle es demasiado grande</translation>
    </message>
    <message>
        <source>Cannot write the puzzle file %1: the puzzle was not read from it</source>
        <translation>No se puede escribir el archivo de puzle %1: el puzle no se leyó de él</translation>
    </message>
    <message>
        <source>Cannot write the puzzle file %1: it is shorter than its header</source>
        <translation>No se puede escribir el archivo de puzle %1: es más corto que su cabecera</translation>
    </message>
    <message>
        <source>the board's cells cannot be cycled</source>
        <translation>las casillas del tablero no se pueden rotar</translation>
    </message>
    <message>
        <source>no sequence of shifts reaches the picture from this board</source>
        <translation>ninguna secuencia de desplazamientos lleva a la imagen desde este tablero</translation>
    </message>
    <message>
        <source>the board's cells are not the picture's (cell %1 at column %2, row %3)</source>
        <translation>las casillas del tablero no son las de la imagen (casilla %1 en la columna %2, fila %3)</translation>
    </message>
    <message>
        <source>the board's size is damaged</source>
        <translation>el tamaño del tablero está dañado</translation>
    </message>
    <message>
        <source>the solver found no solution for this board</source>
        <translation>no se ha encontrado ninguna solución para este tablero</translation>
    </message>
    <message>
        <source>An empty picture cannot be saved as JPEG.</source>
        <translation>Una imagen vacía no se puede guardar como JPEG.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as JPEG: %1</source>
        <translation>No se puede guardar la imagen como JPEG: %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>this is not a BMP file</source>
        <translation>no es un archivo BMP</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>la cabecera BMP está incompleta</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está truncado</translation>
    </message>
    <message>
        <source>the GIF file holds no picture</source>
        <translation>el archivo GIF no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>the GIF file has no colour table</source>
        <translation>el archivo GIF no tiene tabla de colores</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>no hay memoria suficiente para abrirla</translation>
    </message>
    <message>
        <source>this is not a picture of a kind Quilora can open (%1)</source>
        <translation>no es un tipo de imagen que Quilora pueda abrir (%1)</translation>
    </message>
    <message>
        <source>Cannot create the mail outbox folder "%1".</source>
        <translation>No se puede crear la carpeta de la bandeja de salida "%1".</translation>
    </message>
    <message>
        <source>Cannot create a folder in the mail outbox "%1".</source>
        <translation>No se puede crear una carpeta en la bandeja de salida "%1".</translation>
    </message>
    <message>
        <source>Cannot copy "%1" to the mail outbox "%2".</source>
        <translation>No se puede copiar "%1" a la bandeja de salida "%2".</translation>
    </message>
    <message>
        <source>puzzle file</source>
        <translation>archivo de puzle</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>archivo de ajustes</translation>
    </message>
    <message>
        <source>The %1 %2 is not a regular file</source>
        <translation>%2 (%1) no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2</source>
        <translation>No se puede leer %2 (%1)</translation>
    </message>
    <message>
        <source>Cannot open the %1 %2</source>
        <translation>No se puede abrir %2 (%1)</translation>
    </message>
    <message>
        <source>Cannot write the %1 %2</source>
        <translation>No se puede escribir %2 (%1)</translation>
    </message>
    <message>
        <source>Cannot open the %1 %2 for writing</source>
        <translation>No se puede abrir %2 (%1) para escribir</translation>
    </message>
    <message>
        <source>gift working copy</source>
        <translation>copia de trabajo del regalo</translation>
    </message>
    <message>
        <source>gift package</source>
        <translation>paquete de regalo</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Unsolved</source>
        <translation>Sin resolver</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>miniatura</translation>
    </message>
    <message>
        <source>library cache</source>
        <translation>caché de la biblioteca</translation>
    </message>
    <message>
        <source>Obscure</source>
        <translation>Velado</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Alto secreto</translation>
    </message>
    <message>
        <source>Low Resolution</source>
        <translation>Baja resolución</translation>
    </message>
    <message>
        <source>Semi-</source>
        <translation>Semi-</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>Dropped picture</source>
        <translation>Imagen arrastrada</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Imagen pegada</translation>
    </message>
    <message>
        <source>the picture's colours cannot be read</source>
        <translation>no se pueden leer los colores de la imagen</translation>
    </message>
    <message>
        <source>the PNG file is cut short or damaged</source>
        <translation>el archivo PNG está truncado o dañado</translation>
    </message>
    <message>
        <source>the %1 header cannot be read</source>
        <translation>no se puede leer la cabecera %1</translation>
    </message>
    <message>
        <source>the %1 header gives no size</source>
        <translation>la cabecera %1 no indica el tamaño</translation>
    </message>
    <message>
        <source>the %1 data is damaged or cut short (%2)</source>
        <translation>los datos %1 están dañados o truncados (%2)</translation>
    </message>
    <message>
        <source>the JPEG data is empty</source>
        <translation>los datos JPEG están vacíos</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read: %2</source>
        <translation>No se puede leer la imagen "%1": %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>la imagen está vacía</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the %3 pixels a side and %4 megapixels that can be used</source>
        <translation>la imagen mide %1 x %2 píxeles, más de los %3 píxeles por lado y %4 megapíxeles que se pueden usar</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the %3 x %4 allowed here</source>
        <translation>la imagen mide %1 x %2 píxeles, más de los %3 x %4 permitidos aquí</translation>
    </message>
    <message numerus="yes">
        <source> And %n more puzzles were left out.</source>
        <translation>
            <numerusform> Y se ha omitido %n puzle más.</numerusform>
            <numerusform> Y se han omitido %n puzles más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help cannot be opened: the file %1 is missing.</source>
        <translation>No se puede abrir la ayuda: falta el archivo %1.</translation>
    </message>
    <message>
        <source>The help cannot be opened: no program to show it was found.</source>
        <translation>No se puede abrir la ayuda: no se encontró ningún programa para mostrarla.</translation>
    </message>
    <message>
        <source>The help lies in %1</source>
        <translation>La ayuda está en %1</translation>
    </message>
    <message>
        <source>Copy this path to the clipboard?</source>
        <translation>¿Copiar esta ruta al portapapeles?</translation>
    </message>
    <message>
        <source>A puzzle named "%1" already exists. Replace it?</source>
        <translation>Ya existe un puzle llamado "%1". ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>results file</source>
        <translation>archivo de resultados</translation>
    </message>
    <message>
        <source>The %1 %2 is damaged</source>
        <translation>%2 (%1) está dañado</translation>
    </message>
    <message>
        <source>%1.

The file is kept as it is, so nothing in it is lost, and nothing is saved into it until it can be read. Rename it to start a new one.</source>
        <translation>%1.

El archivo se conserva tal como está, para que no se pierda nada de su contenido, y no se guarda nada en él mientras no pueda leerse. Cámbiele el nombre para empezar uno nuevo.</translation>
    </message>
    <message>
        <source>the %1 file holds more data than a picture of its size needs</source>
        <translation>el archivo %1 contiene más datos de los que necesita una imagen de su tamaño</translation>
    </message>
    <message>
        <source>decoding it takes longer than a picture of its size may</source>
        <translation>decodificarla tarda más de lo que permite una imagen de su tamaño</translation>
    </message>
    <message>
        <source>the picture decoder failed on it</source>
        <translation>el decodificador de imágenes ha fallado con ella</translation>
    </message>
    <message>
        <source>the picture decoder cannot be started (%1)</source>
        <translation>no se puede iniciar el decodificador de imágenes (%1)</translation>
    </message>
<message>
        <source>Moves: %1 of par %2</source>
        <translation>Movimientos: %1 (par %2)</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>par %1, beaten</source>
        <translation>par %1, batido</translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves — a new par for this puzzle</source>
        <translation>
            <numerusform>%n movimiento bajo par — un nuevo par para este puzle</numerusform>
            <numerusform>%n movimientos bajo par — un nuevo par para este puzle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves</source>
        <translation>
            <numerusform>%n movimiento bajo par</numerusform>
            <numerusform>%n movimientos bajo par</numerusform>
        </translation>
    </message>
<message>
        <source>The file %1 is neither a picture nor a puzzle or a gift that Quilora can open</source>
        <translation>El archivo %1 no es una imagen, ni un puzle, ni un regalo que Quilora pueda abrir</translation>
    </message>
<message>
        <source>decoding it needs more memory than a picture of its size may take</source>
        <translation>decodificarla necesita más memoria de la que corresponde a una imagen de su tamaño</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged or uses a feature Quilora cannot read</source>
        <translation>la imagen HEIF está dañada o usa una función que Quilora no puede leer</translation>
    </message>
    <message>
        <source>the picture is larger than the %1 pixels a side that can be used</source>
        <translation>la imagen es mayor que los %1 píxeles por lado que se pueden usar</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Puzzle:</source>
        <translation>Puzle:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete current puzzle</source>
        <translation>Eliminar el puzle actual</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Puzles</translation>
    </message>
    <message>
        <source>The puzzles in the library; click a column title to sort by it</source>
        <translation>Los puzles de la biblioteca; haz clic en el título de una columna para ordenar por ella</translation>
    </message>
    <message>
        <source>A double click chooses this puzzle</source>
        <translation>Haz doble clic para elegir este puzle</translation>
    </message>
    <message>
        <source>Puzzle name</source>
        <translation>Nombre del puzle</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Picture of the puzzle</source>
        <translation>Imagen del puzle</translation>
    </message>
</context>
<context>
    <name>TPauseCover</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Press any key or click to go on</source>
        <translation>Pulse cualquier tecla o haga clic para continuar</translation>
    </message>
</context>
<context>
    <name>TPlacedDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TPrompts</name>
    <message>
        <source>Picture preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
</context>
<context>
    <name>TPuzzleTable</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>column title: cell value</comment>
        <translation>%1: %2</translation>
    </message>
<message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par %1</source>
        <translation>
            <numerusform>%n movimiento, par %1</numerusform>
            <numerusform>%n movimientos, par %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par not known</source>
        <translation>
            <numerusform>%n movimiento, par desconocido</numerusform>
            <numerusform>%n movimientos, par desconocido</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows x columns of the board; "+" marks an added empty row or column: (3+)x(4+) is 3 rows and an empty one by 4 columns and an empty one</source>
        <translation>Filas x columnas del tablero; «+» indica una fila vacía o una columna vacía añadida: (3+)x(4+) son 3 filas y una vacía por 4 columnas y una vacía</translation>
    </message>
    <message>
        <source>The best solve: its moves over par, or its moves where no par is known</source>
        <translation>La mejor resolución: sus movimientos sobre el par, o sus movimientos si no se conoce el par</translation>
    </message>
    <message>
        <source>The fastest solve</source>
        <translation>La resolución más rápida</translation>
    </message>
</context>
<context>
    <name>TQuiloraMainForm</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>Create new puzzle</source>
        <translation>Crear un puzle nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open puzzle</source>
        <translation>Abrir puzle</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save puzzle as</source>
        <translation>Guardar puzle como</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit current puzzle</source>
        <translation>Editar el puzle actual</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Next Puzzle</source>
        <translation>Puzle siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Previous Puzzle</source>
        <translation>Puzle anterior</translation>
    </message>
    <message>
        <source>&amp;Create...</source>
        <translation>&amp;Crear...</translation>
    </message>
    <message>
        <source>Create gift</source>
        <translation>Crear regalo</translation>
    </message>
    <message>
        <source>&amp;Take...</source>
        <translation>&amp;Recibir...</translation>
    </message>
    <message>
        <source>Take Gift</source>
        <translation>Recibir regalo</translation>
    </message>
    <message>
        <source>&amp;Save On Disk</source>
        <translation>&amp;Guardar en disco</translation>
    </message>
    <message>
        <source>Send By E-&amp;Mail</source>
        <translation>Enviar por &amp;correo electrónico</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Más</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>Tamaño &amp;real</translation>
    </message>
    <message>
        <source>Show actual size</source>
        <translation>Mostrar a tamaño real</translation>
    </message>
    <message>
        <source>&amp;Less</source>
        <translation>M&amp;enos</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>&amp;Best Fit</source>
        <translation>&amp;Ajuste óptimo</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Ajuste óptimo</translation>
    </message>
    <message>
        <source>&amp;Auto Best Fit</source>
        <translation>Ajuste óptimo a&amp;utomático</translation>
    </message>
    <message>
        <source>Auto Best Fit</source>
        <translation>Ajuste óptimo automático</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>Show/Hide Grid</source>
        <translation>Mostrar u ocultar la cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Initial Position</source>
        <translation>&amp;Posición inicial</translation>
    </message>
    <message>
        <source>&amp;Tangle</source>
        <translation>&amp;Mezclar</translation>
    </message>
    <message>
        <source>Tangle Puzzle</source>
        <translation>Mezclar el puzle</translation>
    </message>
    <message>
        <source>&amp;Description...</source>
        <translation>Descr&amp;ipción...</translation>
    </message>
    <message>
        <source>View/Edit description</source>
        <translation>Ver o editar la descripción</translation>
    </message>
    <message>
        <source>Empty &amp;Row</source>
        <translation>&amp;Fila vacía</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Fila vacía</translation>
    </message>
    <message>
        <source>Empty &amp;Column</source>
        <translation>&amp;Columna vacía</translation>
    </message>
    <message>
        <source>Empty column</source>
        <translation>Columna vacía</translation>
    </message>
    <message>
        <source>&amp;SemiEffect</source>
        <translation>Semi&amp;efecto</translation>
    </message>
    <message>
        <source>Do not apply the effect for selected cells</source>
        <translation>No aplicar el efecto a las casillas seleccionadas</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Show At Start</source>
        <translation>&amp;Mostrar al inicio</translation>
    </message>
    <message>
        <source>Show At Start</source>
        <translation>Mostrar al inicio</translation>
    </message>
    <message>
        <source>&amp;Obscure</source>
        <translation>&amp;Velado</translation>
    </message>
    <message>
        <source>Obscure</source>
        <translation>Velado</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Transparente</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>N&amp;egative</source>
        <translation>&amp;Negativo</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>&amp;Hidden</source>
        <translation>O&amp;culto</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Top &amp;Secret</source>
        <translation>Alto &amp;secreto</translation>
    </message>
    <message>
        <source>&amp;Low Resolution</source>
        <translation>&amp;Baja resolución</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last move</source>
        <translation>Deshacer el último movimiento</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the move undone</source>
        <translation>Rehacer el movimiento deshecho</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Mostrar el siguiente movimiento</translation>
    </message>
    <message>
        <source>Show &amp;Solution...</source>
        <translation>Mostrar &amp;solución...</translation>
    </message>
    <message>
        <source>Play the solution to the end</source>
        <translation>Reproducir la solución hasta el final</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>Pe&amp;gar imagen</translation>
    </message>
    <message>
        <source>New puzzle from the picture on the clipboard</source>
        <translation>Puzle nuevo a partir de la imagen del portapapeles</translation>
    </message>
    <message>
        <source>&amp;Auto Tangle</source>
        <translation>Mezcla &amp;automática</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Save &amp;Position</source>
        <translation>&amp;Guardar posición</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de estado</translation>
    </message>
    <message>
        <source>&amp;Show example</source>
        <translation>&amp;Ver ejemplo</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzle</translation>
    </message>
    <message>
        <source>&amp;Gift</source>
        <translation>&amp;Regalo</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>División</translation>
    </message>
    <message>
        <source>E&amp;ffect</source>
        <translation>E&amp;fecto</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Row %1 moved</source>
        <translation>Fila %1 movida</translation>
    </message>
    <message>
        <source>Column %1 moved</source>
        <translation>Columna %1 movida</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Ningún puzle</translation>
    </message>
    <message>
        <source>%1 columns by %2 rows</source>
        <translation>%1 columnas por %2 filas</translation>
    </message>
    <message>
        <source>, solved</source>
        <translation>, resuelto</translation>
    </message>
    <message>
        <source>, edit mode</source>
        <translation>, modo de edición</translation>
    </message>
    <message>
        <source>; column %1, row %2, %3</source>
        <translation>; columna %1, fila %2, %3</translation>
    </message>
    <message>
        <source>at home</source>
        <translation>en su sitio</translation>
    </message>
    <message>
        <source>not at home</source>
        <translation>fuera de su sitio</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Movimiento deshecho</translation>
    </message>
    <message>
        <source>Move redone</source>
        <translation>Movimiento rehecho</translation>
    </message>
    <message>
        <source>Moves and time of play</source>
        <translation>Movimientos y tiempo de juego</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause the game and cover the board</source>
        <translation>Pausar la partida y tapar el tablero</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Show the game on the whole screen</source>
        <translation>Mostrar el juego en toda la pantalla</translation>
    </message>
    <message>
        <source>&amp;Resume Last Puzzle</source>
        <translation>&amp;Reanudar el último puzle</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>A&amp;nimaciones</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
<message>
        <source>S&amp;tatistics...</source>
        <translation>Es&amp;tadísticas...</translation>
    </message>
    <message>
        <source>Show your solves at a glance</source>
        <translation>Sus resoluciones de un vistazo</translation>
    </message>
</context>
<context>
    <name>TVictoryPanel</name>
    <message>
        <source>Solved!</source>
        <translation>¡Resuelto!</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Par: %1</translation>
    </message>
    <message>
        <source>Your first solve of this puzzle</source>
        <translation>Primera vez que resuelve este puzle</translation>
    </message>
    <message>
        <source>A new best!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Récord: %1</translation>
    </message>
    <message>
        <source>Par reached</source>
        <translation>Par alcanzado</translation>
    </message>
    <message>
        <source>Puzzle solved</source>
        <translation>Puzle resuelto</translation>
    </message>
    <message>
        <source>&amp;Next Puzzle</source>
        <translation>Puzle &amp;siguiente</translation>
    </message>
    <message>
        <source>Play &amp;Again</source>
        <translation>&amp;Jugar otra vez</translation>
    </message>
    <message>
        <source>Tangle this puzzle and play it again</source>
        <translation>Mezclar este puzle y jugarlo otra vez</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A picture-puzzle game: turn pictures into puzzles, solve them and send them to friends as gifts.</source>
        <translation>Un juego de puzles de imágenes: convierte imágenes en puzles, resuélvelos y envíaselos a tus amigos como regalos.</translation>
    </message>
    <message>
        <source>On a Wayland desktop the game runs natively when Qt's Wayland platform (qt6-wayland) is installed, and through XWayland otherwise. To choose, start it with QT_QPA_PLATFORM=wayland or QT_QPA_PLATFORM=xcb (X11) in the environment, or with -platform wayland or -platform xcb.</source>
        <translation>En un escritorio Wayland el juego se ejecuta de forma nativa si está instalada la plataforma Wayland de Qt (qt6-wayland), y si no, a través de XWayland. Para elegir, inícielo con QT_QPA_PLATFORM=wayland o QT_QPA_PLATFORM=xcb (X11) en el entorno, o con -platform wayland o -platform xcb.</translation>
    </message>
    <message>
        <source>A gift package (.qlg), whose puzzles are added to the library, or a puzzle file (.ql0), which is copied into the library and opened. A running game takes either over.</source>
        <translation>Un paquete de regalo (.qlg), cuyos puzles se añaden a la biblioteca, o un archivo de puzle (.ql0), que se copia en la biblioteca y se abre. Si el juego ya está en marcha, lo recibe él.</translation>
    </message>
</context>
<context>
    <name>TSolveChart</name>
    <message>
        <source>Solves per day</source>
        <translation>Resoluciones por día</translation>
    </message>
    <message>
        <source>No puzzles solved yet</source>
        <translation>Aún no hay puzles resueltos</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solves, %2 moves over par, %3 each</source>
        <translation>
            <numerusform>%1: %n resolución, %2 movimientos sobre el par, %3 cada una</numerusform>
            <numerusform>%1: %n resoluciones, %2 movimientos sobre el par, %3 cada una</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves over par</source>
        <translation>Movimientos sobre el par</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message>
        <source>par %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ninguna aún</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <translation>
            <numerusform>%n puzle</numerusform>
            <numerusform>%n puzles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n resolución</numerusform>
            <numerusform>%n resoluciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Puzzles solved:</source>
        <translation>Puzles resueltos:</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Tiempo total:</translation>
    </message>
    <message>
        <source>Best solve:</source>
        <translation>Mejor resolución:</translation>
    </message>
    <message>
        <source>Last solve:</source>
        <translation>Última resolución:</translation>
    </message>
    <message>
        <source>Your solves per day:</source>
        <translation>Sus resoluciones por día:</translation>
    </message>
    <message>
        <source>Puzzles solved</source>
        <translation>Puzles resueltos</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>Best solve</source>
        <translation>Mejor resolución</translation>
    </message>
    <message>
        <source>Last solve</source>
        <translation>Última resolución</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>