<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Quilora</source>
        <extracomment>The program's name in menus; keep it unless the game is known by another name in your language.</extracomment>
        <translation>Quilora</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Головоломка с картинками</translation>
    </message>
    <message>
        <source>Turn your pictures into puzzles, solve them, and send them to friends as gifts</source>
        <translation>Превращайте свои картинки в головоломки, решайте их и дарите друзьям</translation>
    </message>
    <message>
        <source>puzzle;picture;photo;tiles;gift;</source>
        <extracomment>Search words of the menus, each followed by a semicolon; English words may stay beside yours.</extracomment>
        <translation>головоломка;картинка;фото;пазл;подарок;</translation>
    </message>
    <message>
        <source>Untangle pictures row by row</source>
        <extracomment>The software centre's one-line summary: at most 35 characters.</extracomment>
        <translation>Распутайте картинки ряд за рядом</translation>
    </message>
    <message>
        <source>Quilora turns any picture into a puzzle of two to five rows by two to five columns. The game tangles it by shifting whole rows and columns around, and you drag them back until the picture is whole again, while every cell stays disguised by an effect: darkened, negative, hidden behind a pattern or shown at a low resolution.</source>
        <translation>Quilora превращает любую картинку в головоломку из двух–пяти рядов и двух–пяти столбцов. Игра перемешивает её, сдвигая целые ряды и столбцы, а вы перетаскиваете их обратно, пока картинка снова не станет целой. При этом каждая клетка замаскирована эффектом: затемнена, показана в негативе, скрыта за узором или показана в низком разрешении.</translation>
    </message>
    <message>
        <source>A library of puzzles with thumbnails that shows which ones are solved</source>
        <translation>Библиотека головоломок с миниатюрами, где видно, какие уже решены</translation>
    </message>
    <message>
        <source>A description for every puzzle</source>
        <translation>Описание к каждой головоломке</translation>
    </message>
    <message>
        <source>Undo, redo and a hint when you are stuck</source>
        <translation>Отмена, повтор и подсказка, если вы застряли</translation>
    </message>
    <message>
        <source>Played with the mouse or with the keyboard alone</source>
        <translation>Играйте мышью или только клавиатурой</translation>
    </message>
    <message>
        <source>Several puzzles packed into one gift file, saved or mailed to a friend</source>
        <translation>Несколько головоломок в одном файле-подарке: сохраните его или отправьте другу по почте</translation>
    </message>
    <message>
        <source>Gifts from friends taken into the library with a double click</source>
        <translation>Подарки от друзей попадают в библиотеку двойным щелчком</translation>
    </message>
    <message>
        <source>A tangled puzzle: drag its rows and columns back into place</source>
        <translation>Перемешанная головоломка: перетащите ряды и столбцы на свои места</translation>
    </message>
    <message>
        <source>The same board under a dark style</source>
        <translation>То же поле в тёмной теме: вокруг него темнота</translation>
    </message>
    <message>
        <source>The library of puzzles with their thumbnails and status</source>
        <translation>Библиотека головоломок с миниатюрами и статусом</translation>
    </message>
    <message>
        <source>A solved puzzle shows its whole picture</source>
        <translation>Решенная головоломка показывает картинку целиком</translation>
    </message>
    <message>
        <source>Quilora puzzle gift</source>
        <extracomment>The kinds of file a file manager shows.</extracomment>
        <translation>Подарок с головоломками Quilora</translation>
    </message>
    <message>
        <source>Quilora puzzle</source>
        <translation>Головоломка Quilora</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Quilora</source>
        <translation>О программе Quilora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>A picture puzzle game: shift rows and columns
until the hidden picture is whole again.</source>
        <translation>Игра-головоломка с картинками: сдвигайте ряды и столбцы,
пока скрытая картинка снова не станет целой.</translation>
    </message>
    <message>
        <source>Made by the Quilora team. Free to play and to share.</source>
        <translation>Создано командой Quilora. Играть и делиться можно бесплатно.</translation>
    </message>
    <message>
        <source>Help is available in English only.</source>
        <translation>Справка доступна только на английском языке.</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Посетите</translation>
    </message>
    <message>
        <source>Mail to:</source>
        <translation>Пишите:</translation>
    </message>
    <message>
        <source>Quilora icon</source>
        <translation>Значок Quilora</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Веб-страница</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Открывает %1 в браузере</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Создаёт письмо на адрес %1</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>cell %1 of %2</source>
        <translation>клетка %1 из %2</translation>
    </message>
    <message>
        <source>%1, at home</source>
        <translation>%1, на своём месте</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, пустая</translation>
    </message>
    <message>
        <source>%1, belongs at row %2, column %3</source>
        <translation>%1, её место: ряд %2, столбец %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the right</source>
        <translation>
            <numerusform>Подсказка: ряд %1, на %n клетку вправо</numerusform>
            <numerusform>Подсказка: ряд %1, на %n клетки вправо</numerusform>
            <numerusform>Подсказка: ряд %1, на %n клеток вправо</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the left</source>
        <translation>
            <numerusform>Подсказка: ряд %1, на %n клетку влево</numerusform>
            <numerusform>Подсказка: ряд %1, на %n клетки влево</numerusform>
            <numerusform>Подсказка: ряд %1, на %n клеток влево</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells down</source>
        <translation>
            <numerusform>Подсказка: столбец %1, на %n клетку вниз</numerusform>
            <numerusform>Подсказка: столбец %1, на %n клетки вниз</numerusform>
            <numerusform>Подсказка: столбец %1, на %n клеток вниз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells up</source>
        <translation>
            <numerusform>Подсказка: столбец %1, на %n клетку вверх</numerusform>
            <numerusform>Подсказка: столбец %1, на %n клетки вверх</numerusform>
            <numerusform>Подсказка: столбец %1, на %n клеток вверх</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ряд %1</translation>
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
        <translation>Описание</translation>
    </message>
    <message>
        <source>The puzzle's description, to edit</source>
        <translation>Описание головоломки, для правки</translation>
    </message>
    <message>
        <source>The puzzle's description, read only</source>
        <translation>Описание головоломки, только для чтения</translation>
    </message>
</context>
<context>
    <name>TExampleForm</name>
    <message>
        <source>Example</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>&amp;Show At Start</source>
        <translation>&amp;Показывать при запуске</translation>
    </message>
    <message>
        <source>Show this example when the game starts</source>
        <translation>Показывать этот пример при запуске игры</translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation>&amp;Воспроизвести</translation>
    </message>
    <message>
        <source>Repeat animation</source>
        <translation>Повторить анимацию</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Drag rows and columns
until the picture
is whole again.</source>
        <translation>Двигайте ряды
и столбцы, пока картинка
не станет целой.</translation>
    </message>
    <message>
        <source>Example animation</source>
        <translation>Анимация примера</translation>
    </message>
    <message>
        <source>A puzzle being solved, one move after another</source>
        <translation>Решение головоломки, ход за ходом</translation>
    </message>
</context>
<context>
    <name>TGiftAimForm</name>
    <message>
        <source>Where should the gift go?</source>
        <translation>Куда отправить подарок?</translation>
    </message>
    <message>
        <source>&amp;Save On Disk</source>
        <translation>&amp;Сохранить на диск</translation>
    </message>
    <message>
        <source>Send By E-&amp;Mail</source>
        <translation>Отправить по &amp;почте</translation>
    </message>
    <message>
        <source>Save the gift as a file</source>
        <translation>Сохранить подарок в файл</translation>
    </message>
    <message>
        <source>Attach the gift to a new mail</source>
        <translation>Вложить подарок в новое письмо</translation>
    </message>
</context>
<context>
    <name>TMessages</name>
    <message>
        <source>There is not enough memory for the puzzle file %1</source>
        <translation>Недостаточно памяти для файла головоломки %1</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command</source>
        <translation>Недостаточно памяти для выполнения этой команды</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged</source>
        <translation>Файл головоломки %1 повреждён</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This puzzle requires </source>
        <translation>Для этой головоломки требуется </translation>
    </message>
    <message>
        <source> version </source>
        <translation> версии </translation>
    </message>
    <message>
        <source> or later.</source>
        <translation> или новее.</translation>
    </message>
    <message>
        <source>Save changes to puzzle "</source>
        <translation>Сохранить изменения в головоломке "</translation>
    </message>
    <message>
        <source>Save changed position of puzzle "</source>
        <translation>Сохранить изменённую позицию головоломки "</translation>
    </message>
    <message>
        <source>Delete puzzle "</source>
        <translation>Удалить головоломку "</translation>
    </message>
    <message>
        <source>The puzzle "%1" cannot be deleted: %2</source>
        <translation>Не удаётся удалить головоломку "%1": %2</translation>
    </message>
    <message>
        <source>The puzzle will be tangled before saving.</source>
        <translation>Перед сохранением головоломка будет перемешана.</translation>
    </message>
    <message>
        <source>Open a picture to create puzzle</source>
        <translation>Открыть картинку для новой головоломки</translation>
    </message>
    <message>
        <source> holds no picture.</source>
        <translation> не содержит картинки.</translation>
    </message>
    <message>
        <source>Show the solution? The picture will be revealed, and this game will not count as a result. You can undo the moves afterwards.</source>
        <translation>Показать решение? Картинка откроется, а эта партия не будет засчитана. Ходы потом можно отменить.</translation>
    </message>
    <message>
        <source>Cannot make a folder to check the puzzle file %1: %2</source>
        <translation>Не удаётся создать папку для проверки файла головоломки %1: %2</translation>
    </message>
    <message>
        <source>holds no picture</source>
        <translation>не содержит картинки</translation>
    </message>
    <message>
        <source>Cannot make a folder for the picture "%1": %2</source>
        <translation>Не удаётся создать папку для картинки "%1": %2</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be kept for the puzzle: %2</source>
        <translation>Не удаётся сохранить картинку "%1" для головоломки: %2</translation>
    </message>
    <message>
        <source>Save Gift As</source>
        <translation>Сохранить подарок как</translation>
    </message>
    <message>
        <source>Gift</source>
        <translation>Подарок</translation>
    </message>
    <message>
        <source>No mail program was found to send the gift.</source>
        <translation>Не найдена почтовая программа для отправки подарка.</translation>
    </message>
    <message>
        <source>Do you want to save the gift on disk instead?</source>
        <translation>Сохранить подарок на диск вместо отправки?</translation>
    </message>
    <message>
        <source>Solved by the shown solution</source>
        <translation>Решена с показом решения</translation>
    </message>
    <message>
        <source>Edit mode: tangle and save the puzzle to play it</source>
        <translation>Режим правки: перемешайте и сохраните головоломку, чтобы играть</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Решена</translation>
    </message>
    <message>
        <source>Review Description</source>
        <translation>Просмотр описания</translation>
    </message>
    <message>
        <source>Create Gift</source>
        <translation>Создать подарок</translation>
    </message>
    <message>
        <source>Open puzzle</source>
        <translation>Открыть головоломку</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save puzzle</source>
        <translation>Сохранить головоломку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>" is not valid file name.</source>
        <translation>" — недопустимое имя файла.</translation>
    </message>
    <message>
        <source>Puzzle(s) selected for gift: </source>
        <translation>Выбрано головоломок для подарка: </translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Ходов: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Hints: %1</source>
        <translation>Подсказок: %1</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Решена за %1</translation>
    </message>
    <message>
        <source>best: %1</source>
        <translation>рекорд: %1</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>The %1 %2 is larger than %3</source>
        <translation>Размер превышает %3: %1 %2</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>На устройстве не осталось места</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>Дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Диск доступен только для чтения</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Нет такого файла или папки</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged and cannot be packed into a gift</source>
        <translation>Файл головоломки %1 повреждён, его нельзя упаковать в подарок</translation>
    </message>
    <message>
        <source>The gift working copy of %1 changed its length</source>
        <translation>Рабочий файл подарка для %1 изменил длину</translation>
    </message>
    <message>
        <source> The gift package is damaged: the puzzles after the damaged part could not be added.</source>
        <translation> Пакет подарка повреждён: головоломки после повреждённой части добавить не удалось.</translation>
    </message>
    <message>
        <source> A puzzle was left out:</source>
        <translation> Одна головоломка не добавлена:</translation>
    </message>
    <message>
        <source>Too many puzzles for one gift</source>
        <translation>Слишком много головоломок для одного подарка</translation>
    </message>
    <message>
        <source>"%1" is not the name of a library puzzle</source>
        <translation>"%1" — не название головоломки из библиотеки</translation>
    </message>
    <message>
        <source>The puzzle %1 is too large for a gift</source>
        <translation>Головоломка %1 слишком велика для подарка</translation>
    </message>
    <message>
        <source>The gift would be larger than %1 MB, which cannot be taken; choose fewer puzzles</source>
        <translation>Подарок получится больше %1 МБ, и его нельзя будет принять; выберите меньше головоломок</translation>
    </message>
    <message>
        <source>Cannot make a folder for the gift working copy: %1</source>
        <translation>Не удаётся создать папку для рабочих файлов подарка: %1</translation>
    </message>
    <message>
        <source>The puzzle library folder %1 does not exist</source>
        <translation>Папка библиотеки головоломок %1 не существует</translation>
    </message>
    <message>
        <source>is too large to show at this zoom</source>
        <translation>не помещается на экране в этом масштабе</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>Картинки %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Все картинки</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n ход</numerusform>
            <numerusform>%n хода</numerusform>
            <numerusform>%n ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n hints</source>
        <translation>
            <numerusform>с %n подсказкой</numerusform>
            <numerusform>с %n подсказками</numerusform>
            <numerusform>с %n подсказками</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fresh puzzles are added.</source>
        <translation>
            <numerusform>Добавлена %n новая головоломка.</numerusform>
            <numerusform>Добавлены %n новые головоломки.</numerusform>
            <numerusform>Добавлено %n новых головоломок.</numerusform>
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
        <translation>Привет!
Тебе в подарок — головоломки с картинками! Чтобы увидеть
настоящую картинку, нужно решить головоломку!
Для этого понадобится программа %1.
Её можно бесплатно скачать здесь:
%2
Установив программу, открой вложенный файл
в своей почтовой программе. С %1 ты сможешь
не только решать головоломки, сделанные для тебя,
но и создавать новые для своих друзей!</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Правка описания</translation>
    </message>
    <message>
        <source>unexpected end of data at byte %1</source>
        <translation>неожиданный конец данных в байте %1</translation>
    </message>
    <message>
        <source>unterminated text at byte %1</source>
        <translation>незавершённый текст в байте %1</translation>
    </message>
    <message>
        <source>offset %1 lies outside the data</source>
        <translation>смещение %1 выходит за пределы данных</translation>
    </message>
    <message>
        <source>The puzzle file %1 cannot be read back after saving</source>
        <translation>Файл головоломки %1 не удаётся прочитать после сохранения</translation>
    </message>
    <message>
        <source>A thumbnail must be 1 to %1 pixels a side, not %2</source>
        <translation>Сторона миниатюры должна быть от 1 до %1 пикселей, а не %2</translation>
    </message>
    <message>
        <source>The gift package %1 holds no puzzle</source>
        <translation>Пакет подарка %1 не содержит ни одной головоломки</translation>
    </message>
    <message>
        <source>Cannot make a PNG thumbnail of %1</source>
        <translation>Не удаётся создать PNG-миниатюру для %1</translation>
    </message>
    <message>
        <source>the board is damaged (%1 x %2 cells, empty row %3, empty column %4)</source>
        <translation>игровое поле повреждено (%1 × %2 клеток, пустой ряд %3, пустой столбец %4)</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>файл стал короче, чем был</translation>
    </message>
    <message>
        <source>a part lies outside the file</source>
        <translation>часть данных выходит за пределы файла</translation>
    </message>
    <message>
        <source>a puzzle file cannot have %1 bytes</source>
        <translation>файл головоломки не может занимать %1 байт</translation>
    </message>
    <message>
        <source>the offsets %1 and %2 do not fit a file of %3 bytes</source>
        <translation>смещения %1 и %2 не помещаются в файл размером %3 байт</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read: it takes %2 bytes, more than the %3 a thumbnail may take</source>
        <translation>Не удаётся прочитать картинку "%1": она занимает %2 байт, а миниатюра может занимать не больше %3 байт</translation>
    </message>
    <message>
        <source>the description takes %1 bytes</source>
        <translation>описание занимает %1 байт</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged: %2</source>
        <translation>Файл головоломки %1 повреждён: %2</translation>
    </message>
    <message>
        <source>The puzzle file %1 holds no thumbnail</source>
        <translation>Файл головоломки %1 не содержит миниатюры</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the board has not been drawn</source>
        <translation>Не удаётся сохранить файл головоломки %1: игровое поле не нарисовано</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the picture is %2 x %3 pixels, larger than the %4 pixels a side and %5 megapixels a puzzle can keep</source>
        <translation>Не удаётся сохранить файл головоломки %1: картинка размером %2 × %3 пикселей больше, чем может хранить головоломка (%4 пикселей по стороне и %5 мегапикселей)</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the description takes %2 bytes, more than the %3 a puzzle can keep</source>
        <translation>Не удаётся сохранить файл головоломки %1: описание занимает %2 байт, а головоломка может хранить не больше %3 байт</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the puzzle is too large</source>
        <translation>Не удаётся сохранить файл головоломки %1: головоломка слишком велика</translation>
    </message>
    <message>
        <source>Cannot write the puzzle file %1: the puzzle was not read from it</source>
        <translation>Не удаётся записать файл головоломки %1: головоломка была прочитана не из него</translation>
    </message>
    <message>
        <source>Cannot write the puzzle file %1: it is shorter than its header</source>
        <translation>Не удаётся записать файл головоломки %1: он короче своего заголовка</translation>
    </message>
    <message>
        <source>the board's cells cannot be cycled</source>
        <translation>клетки игрового поля нельзя переставить циклическими сдвигами</translation>
    </message>
    <message>
        <source>no sequence of shifts reaches the picture from this board</source>
        <translation>никакие сдвиги не приводят от этого поля к картинке</translation>
    </message>
    <message>
        <source>the board's cells are not the picture's (cell %1 at column %2, row %3)</source>
        <translation>клетки поля не совпадают с клетками картинки (клетка %1 в столбце %2, ряду %3)</translation>
    </message>
    <message>
        <source>the board's size is damaged</source>
        <translation>размер игрового поля повреждён</translation>
    </message>
    <message>
        <source>the solver found no solution for this board</source>
        <translation>для этого поля не найдено решение</translation>
    </message>
    <message>
        <source>An empty picture cannot be saved as JPEG.</source>
        <translation>Пустую картинку нельзя сохранить в JPEG.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as JPEG: %1</source>
        <translation>Не удаётся сохранить картинку в JPEG: %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>this is not a BMP file</source>
        <translation>это не файл BMP</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>неполный заголовок BMP</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
    <message>
        <source>the GIF file holds no picture</source>
        <translation>файл GIF не содержит картинки</translation>
    </message>
    <message>
        <source>the GIF file has no colour table</source>
        <translation>в файле GIF нет таблицы цветов</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>для этого не хватает памяти</translation>
    </message>
    <message>
        <source>this is not a picture of a kind Quilora can open (%1)</source>
        <translation>Quilora не умеет открывать картинки такого типа (%1)</translation>
    </message>
    <message>
        <source>Cannot create the mail outbox folder "%1".</source>
        <translation>Не удаётся создать папку исходящей почты "%1".</translation>
    </message>
    <message>
        <source>Cannot create a folder in the mail outbox "%1".</source>
        <translation>Не удаётся создать папку в исходящей почте "%1".</translation>
    </message>
    <message>
        <source>Cannot copy "%1" to the mail outbox "%2".</source>
        <translation>Не удаётся скопировать "%1" в исходящую почту "%2".</translation>
    </message>
    <message>
        <source>puzzle file</source>
        <translation>файл головоломки</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>файл настроек</translation>
    </message>
    <message>
        <source>The %1 %2 is not a regular file</source>
        <translation>Это не обычный файл: %1 %2</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2</source>
        <translation>Не удаётся прочитать %1 %2</translation>
    </message>
    <message>
        <source>Cannot open the %1 %2</source>
        <translation>Не удаётся открыть %1 %2</translation>
    </message>
    <message>
        <source>Cannot write the %1 %2</source>
        <translation>Не удаётся записать %1 %2</translation>
    </message>
    <message>
        <source>Cannot open the %1 %2 for writing</source>
        <translation>Не удаётся открыть для записи %1 %2</translation>
    </message>
    <message>
        <source>gift working copy</source>
        <translation>рабочий файл подарка</translation>
    </message>
    <message>
        <source>gift package</source>
        <translation>пакет подарка</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Unsolved</source>
        <translation>Не решена</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>файл миниатюры</translation>
    </message>
    <message>
        <source>library cache</source>
        <translation>кэш библиотеки</translation>
    </message>
    <message>
        <source>Obscure</source>
        <translation>Туман</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темнота</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негатив</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрытие</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Совершенно секретно</translation>
    </message>
    <message>
        <source>Low Resolution</source>
        <translation>Низкое разрешение</translation>
    </message>
    <message>
        <source>Semi-</source>
        <translation>Полу-</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>файл картинки</translation>
    </message>
    <message>
        <source>Dropped picture</source>
        <translation>Перетащенная картинка</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Вставленная картинка</translation>
    </message>
    <message>
        <source>the picture's colours cannot be read</source>
        <translation>не удаётся прочитать цвета картинки</translation>
    </message>
    <message>
        <source>the PNG file is cut short or damaged</source>
        <translation>файл PNG обрезан или повреждён</translation>
    </message>
    <message>
        <source>the %1 header cannot be read</source>
        <translation>не удаётся прочитать заголовок %1</translation>
    </message>
    <message>
        <source>the %1 header gives no size</source>
        <translation>в заголовке %1 не указан размер</translation>
    </message>
    <message>
        <source>the %1 data is damaged or cut short (%2)</source>
        <translation>данные %1 повреждены или обрезаны (%2)</translation>
    </message>
    <message>
        <source>the JPEG data is empty</source>
        <translation>данные JPEG пусты</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read: %2</source>
        <translation>Не удаётся прочитать картинку "%1": %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>картинка пуста</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the %3 pixels a side and %4 megapixels that can be used</source>
        <translation>картинка размером %1 × %2 пикселей больше допустимых %3 пикселей по стороне и %4 мегапикселей</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the %3 x %4 allowed here</source>
        <translation>картинка размером %1 × %2 пикселей больше допустимых здесь %3 × %4</translation>
    </message>
    <message numerus="yes">
        <source> And %n more puzzles were left out.</source>
        <translation>
            <numerusform> И ещё %n головоломка не добавлена.</numerusform>
            <numerusform> И ещё %n головоломки не добавлены.</numerusform>
            <numerusform> И ещё %n головоломок не добавлено.</numerusform>
        </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>The help cannot be opened: the file %1 is missing.</source>
        <translation>Не удаётся открыть справку: файл %1 отсутствует.</translation>
    </message>
    <message>
        <source>The help cannot be opened: no program to show it was found.</source>
        <translation>Не удаётся открыть справку: не найдена программа для её показа.</translation>
    </message>
    <message>
        <source>The help lies in %1</source>
        <translation>Справка находится в %1</translation>
    </message>
    <message>
        <source>Copy this path to the clipboard?</source>
        <translation>Скопировать этот путь в буфер обмена?</translation>
    </message>
    <message>
        <source>A puzzle named "%1" already exists. Replace it?</source>
        <translation>Головоломка с именем "%1" уже существует. Заменить её?</translation>
    </message>
    <message>
        <source>results file</source>
        <translation>файл результатов</translation>
    </message>
    <message>
        <source>The %1 %2 is damaged</source>
        <translation>Файл повреждён: %1 %2</translation>
    </message>
    <message>
        <source>%1.

The file is kept as it is, so nothing in it is lost, and nothing is saved into it until it can be read. Rename it to start a new one.</source>
        <translation>%1.

Файл оставлен как есть, чтобы ничего в нём не потерялось, и в него ничего не сохраняется, пока его нельзя прочитать. Переименуйте его, чтобы начать новый.</translation>
    </message>
    <message>
        <source>the %1 file holds more data than a picture of its size needs</source>
        <translation>файл %1 содержит больше данных, чем нужно картинке такого размера</translation>
    </message>
    <message>
        <source>decoding it takes longer than a picture of its size may</source>
        <translation>её декодирование занимает больше времени, чем допустимо для картинки такого размера</translation>
    </message>
    <message>
        <source>the picture decoder failed on it</source>
        <translation>декодер картинок не справился с ней</translation>
    </message>
    <message>
        <source>the picture decoder cannot be started (%1)</source>
        <translation>не удаётся запустить декодер картинок (%1)</translation>
    </message>
<message>
        <source>Moves: %1 of par %2</source>
        <translation>Ходов: %1, пар %2</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>пар %1</translation>
    </message>
    <message>
        <source>par %1, beaten</source>
        <translation>пар %1, побит</translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves — a new par for this puzzle</source>
        <translation>
            <numerusform>На %n ход меньше пара — новый пар этой головоломки</numerusform>
            <numerusform>На %n хода меньше пара — новый пар этой головоломки</numerusform>
            <numerusform>На %n ходов меньше пара — новый пар этой головоломки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves</source>
        <translation>
            <numerusform>На %n ход меньше пара</numerusform>
            <numerusform>На %n хода меньше пара</numerusform>
            <numerusform>На %n ходов меньше пара</numerusform>
        </translation>
    </message>
<message>
        <source>The file %1 is neither a picture nor a puzzle or a gift that Quilora can open</source>
        <translation>Файл %1 не является ни картинкой, ни головоломкой, ни подарком, которые Quilora может открыть</translation>
    </message>
<message>
        <source>decoding it needs more memory than a picture of its size may take</source>
        <translation>для декодирования нужно больше памяти, чем положено картинке такого размера</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged or uses a feature Quilora cannot read</source>
        <translation>картинка HEIF повреждена или использует возможность, которую Quilora не умеет читать</translation>
    </message>
    <message>
        <source>the picture is larger than the %1 pixels a side that can be used</source>
        <translation>картинка больше %1 пикселей по стороне, которые можно использовать</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Puzzle:</source>
        <translation>Головоломка:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Delete current puzzle</source>
        <translation>Удалить текущую головоломку</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Головоломки</translation>
    </message>
    <message>
        <source>The puzzles in the library; click a column title to sort by it</source>
        <translation>Головоломки в библиотеке; щёлкните заголовок столбца, чтобы отсортировать по нему</translation>
    </message>
    <message>
        <source>Picture of the puzzle</source>
        <translation>Картинка головоломки</translation>
    </message>
    <message>
        <source>A double click chooses this puzzle</source>
        <translation>Двойной щелчок выбирает эту головоломку</translation>
    </message>
    <message>
        <source>Puzzle name</source>
        <translation>Название головоломки</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>TPauseCover</name>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Press any key or click to go on</source>
        <translation>Нажмите любую клавишу или щёлкните, чтобы продолжить</translation>
    </message>
</context>
<context>
    <name>TPlacedDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TPrompts</name>
    <message>
        <source>Picture preview</source>
        <translation>Предпросмотр картинки</translation>
    </message>
</context>
<context>
    <name>TPuzzleTable</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Разбивка</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>column title: cell value</comment>
        <translation>%1: %2</translation>
    </message>
<message>
        <source>Best</source>
        <translation>Лучший</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Лучшее время</translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par %1</source>
        <translation>
            <numerusform>%n ход, пар %1</numerusform>
            <numerusform>%n хода, пар %1</numerusform>
            <numerusform>%n ходов, пар %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par not known</source>
        <translation>
            <numerusform>%n ход, пар неизвестен</numerusform>
            <numerusform>%n хода, пар неизвестен</numerusform>
            <numerusform>%n ходов, пар неизвестен</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows x columns of the board; "+" marks an added empty row or column: (3+)x(4+) is 3 rows and an empty one by 4 columns and an empty one</source>
        <translation>Ряды x столбцы поля; «+» означает добавленный пустой ряд или пустой столбец: (3+)x(4+) — 3 ряда и пустой на 4 столбца и пустой</translation>
    </message>
    <message>
        <source>The best solve: its moves over par, or its moves where no par is known</source>
        <translation>Лучшее решение: ходы сверх пара или число ходов, если пар неизвестен</translation>
    </message>
    <message>
        <source>The fastest solve</source>
        <translation>Самое быстрое решение</translation>
    </message>
</context>
<context>
    <name>TQuiloraMainForm</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>Create new puzzle</source>
        <translation>Создать новую головоломку</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open puzzle</source>
        <translation>Открыть головоломку</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save puzzle as</source>
        <translation>Сохранить головоломку как</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Edit current puzzle</source>
        <translation>Изменить текущую головоломку</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Next Puzzle</source>
        <translation>Следующая головоломка</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Previous Puzzle</source>
        <translation>Предыдущая головоломка</translation>
    </message>
    <message>
        <source>&amp;Create...</source>
        <translation>&amp;Подарить...</translation>
    </message>
    <message>
        <source>Create gift</source>
        <translation>Создать подарок</translation>
    </message>
    <message>
        <source>&amp;Take...</source>
        <translation>При&amp;нять...</translation>
    </message>
    <message>
        <source>Take Gift</source>
        <translation>Принять подарок</translation>
    </message>
    <message>
        <source>&amp;Save On Disk</source>
        <translation>&amp;Сохранить на диск</translation>
    </message>
    <message>
        <source>Send By E-&amp;Mail</source>
        <translation>Отправить по &amp;почте</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Крупнее</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>Show actual size</source>
        <translation>Показать в исходном размере</translation>
    </message>
    <message>
        <source>&amp;Less</source>
        <translation>&amp;Мельче</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>&amp;Best Fit</source>
        <translation>По &amp;размеру окна</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Вписать в окно</translation>
    </message>
    <message>
        <source>&amp;Auto Best Fit</source>
        <translation>&amp;Всегда по размеру окна</translation>
    </message>
    <message>
        <source>Auto Best Fit</source>
        <translation>Всегда вписывать в окно</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Сетка</translation>
    </message>
    <message>
        <source>Show/Hide Grid</source>
        <translation>Показать/скрыть сетку</translation>
    </message>
    <message>
        <source>&amp;Initial Position</source>
        <translation>&amp;Начальная позиция</translation>
    </message>
    <message>
        <source>&amp;Tangle</source>
        <translation>Пере&amp;мешать</translation>
    </message>
    <message>
        <source>Tangle Puzzle</source>
        <translation>Перемешать головоломку</translation>
    </message>
    <message>
        <source>&amp;Description...</source>
        <translation>Оп&amp;исание...</translation>
    </message>
    <message>
        <source>View/Edit description</source>
        <translation>Просмотр и правка описания</translation>
    </message>
    <message>
        <source>Empty &amp;Row</source>
        <translation>Пустой р&amp;яд</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Пустой ряд</translation>
    </message>
    <message>
        <source>Empty &amp;Column</source>
        <translation>Пустой &amp;столбец</translation>
    </message>
    <message>
        <source>Empty column</source>
        <translation>Пустой столбец</translation>
    </message>
    <message>
        <source>&amp;SemiEffect</source>
        <translation>&amp;Частичный эффект</translation>
    </message>
    <message>
        <source>Do not apply the effect for selected cells</source>
        <translation>Не применять эффект к выбранным клеткам</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Show At Start</source>
        <translation>&amp;Показывать при запуске</translation>
    </message>
    <message>
        <source>Show At Start</source>
        <translation>Показывать при запуске</translation>
    </message>
    <message>
        <source>&amp;Obscure</source>
        <translation>&amp;Туман</translation>
    </message>
    <message>
        <source>Obscure</source>
        <translation>Туман</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>Т&amp;емнота</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темнота</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Прозрачность</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>N&amp;egative</source>
        <translation>&amp;Негатив</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негатив</translation>
    </message>
    <message>
        <source>&amp;Hidden</source>
        <translation>&amp;Скрытие</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрытие</translation>
    </message>
    <message>
        <source>Top &amp;Secret</source>
        <translation>Совершенно се&amp;кретно</translation>
    </message>
    <message>
        <source>&amp;Low Resolution</source>
        <translation>Низкое &amp;разрешение</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last move</source>
        <translation>Отменить последний ход</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the move undone</source>
        <translation>Повторить отменённый ход</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Подс&amp;казка</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Показать следующий ход</translation>
    </message>
    <message>
        <source>Show &amp;Solution...</source>
        <translation>Показать &amp;решение...</translation>
    </message>
    <message>
        <source>Play the solution to the end</source>
        <translation>Воспроизвести решение до конца</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Вставить картинку</translation>
    </message>
    <message>
        <source>New puzzle from the picture on the clipboard</source>
        <translation>Новая головоломка из картинки в буфере обмена</translation>
    </message>
    <message>
        <source>&amp;Auto Tangle</source>
        <translation>&amp;Автоперемешивание</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>Save &amp;Position</source>
        <translation>Сохранять &amp;позицию</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Строка состо&amp;яния</translation>
    </message>
    <message>
        <source>&amp;Show example</source>
        <translation>Показать &amp;пример</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Головоломка</translation>
    </message>
    <message>
        <source>&amp;Gift</source>
        <translation>По&amp;дарок</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Масштаб</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разбивка</translation>
    </message>
    <message>
        <source>E&amp;ffect</source>
        <translation>&amp;Эффект</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Row %1 moved</source>
        <translation>Ряд %1 сдвинут</translation>
    </message>
    <message>
        <source>Column %1 moved</source>
        <translation>Столбец %1 сдвинут</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Нет головоломки</translation>
    </message>
    <message>
        <source>%1 columns by %2 rows</source>
        <translation>Столбцов: %1, рядов: %2</translation>
    </message>
    <message>
        <source>, solved</source>
        <translation>, решена</translation>
    </message>
    <message>
        <source>, edit mode</source>
        <translation>, режим правки</translation>
    </message>
    <message>
        <source>; column %1, row %2, %3</source>
        <translation>; столбец %1, ряд %2, %3</translation>
    </message>
    <message>
        <source>at home</source>
        <translation>на своём месте</translation>
    </message>
    <message>
        <source>not at home</source>
        <translation>не на своём месте</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Ход отменён</translation>
    </message>
    <message>
        <source>Move redone</source>
        <translation>Ход повторён</translation>
    </message>
    <message>
        <source>Moves and time of play</source>
        <translation>Ходы и время игры</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>Pause the game and cover the board</source>
        <translation>Приостановить игру и закрыть поле</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Полноэкранный режим</translation>
    </message>
    <message>
        <source>Show the game on the whole screen</source>
        <translation>Показать игру на весь экран</translation>
    </message>
    <message>
        <source>&amp;Resume Last Puzzle</source>
        <translation>&amp;Продолжать последнюю головоломку</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>&amp;Анимация</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
<message>
        <source>S&amp;tatistics...</source>
        <translation>С&amp;татистика...</translation>
    </message>
    <message>
        <source>Show your solves at a glance</source>
        <translation>Ваши решения с первого взгляда</translation>
    </message>
</context>
<context>
    <name>TVictoryPanel</name>
    <message>
        <source>Solved!</source>
        <translation>Решена!</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Пар: %1</translation>
    </message>
    <message>
        <source>Your first solve of this puzzle</source>
        <translation>Эта головоломка решена впервые</translation>
    </message>
    <message>
        <source>A new best!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Рекорд: %1</translation>
    </message>
    <message>
        <source>Par reached</source>
        <translation>Пар достигнут</translation>
    </message>
    <message>
        <source>Puzzle solved</source>
        <translation>Головоломка решена</translation>
    </message>
    <message>
        <source>&amp;Next Puzzle</source>
        <translation>&amp;Следующая головоломка</translation>
    </message>
    <message>
        <source>Play &amp;Again</source>
        <translation>&amp;Ещё раз</translation>
    </message>
    <message>
        <source>Tangle this puzzle and play it again</source>
        <translation>Перемешать эту головоломку и сыграть ещё раз</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A picture-puzzle game: turn pictures into puzzles, solve them and send them to friends as gifts.</source>
        <translation>Игра-головоломка с картинками: превращайте картинки в головоломки, решайте их и отправляйте друзьям в подарок.</translation>
    </message>
    <message>
        <source>On a Wayland desktop the game runs natively when Qt's Wayland platform (qt6-wayland) is installed, and through XWayland otherwise. To choose, start it with QT_QPA_PLATFORM=wayland or QT_QPA_PLATFORM=xcb (X11) in the environment, or with -platform wayland or -platform xcb.</source>
        <translation>На рабочем столе Wayland игра работает напрямую, если установлена платформа Wayland для Qt (qt6-wayland), а иначе — через XWayland. Чтобы выбрать, запустите её с QT_QPA_PLATFORM=wayland или QT_QPA_PLATFORM=xcb (X11) в окружении либо с -platform wayland или -platform xcb.</translation>
    </message>
    <message>
        <source>A gift package (.qlg), whose puzzles are added to the library, or a puzzle file (.ql0), which is copied into the library and opened. A running game takes either over.</source>
        <translation>Пакет подарка (.qlg), головоломки которого добавляются в библиотеку, или файл головоломки (.ql0), который копируется в библиотеку и открывается. Уже запущенная игра примет его сама.</translation>
    </message>
</context>
<context>
    <name>TSolveChart</name>
    <message>
        <source>Solves per day</source>
        <translation>Решения по дням</translation>
    </message>
    <message>
        <source>No puzzles solved yet</source>
        <translation>Пока не решено ни одной головоломки</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solves, %2 moves over par, %3 each</source>
        <translation>
            <numerusform>%1: %n решение, %2 ходов сверх пара, по %3</numerusform>
            <numerusform>%1: %n решения, %2 ходов сверх пара, по %3</numerusform>
            <numerusform>%1: %n решений, %2 ходов сверх пара, по %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves over par</source>
        <translation>Ходы сверх пара</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message>
        <source>par %1</source>
        <translation>пар %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>пока нет</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <translation>
            <numerusform>%n головоломка</numerusform>
            <numerusform>%n головоломки</numerusform>
            <numerusform>%n головоломок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n решение</numerusform>
            <numerusform>%n решения</numerusform>
            <numerusform>%n решений</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Puzzles solved:</source>
        <translation>Решено головоломок:</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Общее время:</translation>
    </message>
    <message>
        <source>Best solve:</source>
        <translation>Лучшее решение:</translation>
    </message>
    <message>
        <source>Last solve:</source>
        <translation>Последнее решение:</translation>
    </message>
    <message>
        <source>Your solves per day:</source>
        <translation>Ваши решения по дням:</translation>
    </message>
    <message>
        <source>Puzzles solved</source>
        <translation>Решено головоломок</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Общее время</translation>
    </message>
    <message>
        <source>Best solve</source>
        <translation>Лучшее решение</translation>
    </message>
    <message>
        <source>Last solve</source>
        <translation>Последнее решение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>