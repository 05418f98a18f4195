<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Quilora</source>
        <extracomment>The program's name in menus; keep it unless the game is known by another name in your language.</extracomment>
        <translation>Quilora</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Puzzle d'images</translation>
    </message>
    <message>
        <source>Turn your pictures into puzzles, solve them, and send them to friends as gifts</source>
        <translation>Transformez vos images en puzzles, résolvez-les et offrez-les en cadeau à vos amis</translation>
    </message>
    <message>
        <source>puzzle;picture;photo;tiles;gift;</source>
        <extracomment>Search words of the menus, each followed by a semicolon; English words may stay beside yours.</extracomment>
        <translation>puzzle;image;photo;tuiles;cadeau;taquin;</translation>
    </message>
    <message>
        <source>Untangle pictures row by row</source>
        <extracomment>The software centre's one-line summary: at most 35 characters.</extracomment>
        <translation>Démêlez des images ligne par ligne</translation>
    </message>
    <message>
        <source>Quilora turns any picture into a puzzle of two to five rows by two to five columns. The game tangles it by shifting whole rows and columns around, and you drag them back until the picture is whole again, while every cell stays disguised by an effect: darkened, negative, hidden behind a pattern or shown at a low resolution.</source>
        <translation>Quilora transforme n'importe quelle image en un puzzle de deux à cinq lignes sur deux à cinq colonnes. Le jeu la mélange en décalant des lignes et des colonnes entières, et vous les faites glisser jusqu'à ce que l'image soit de nouveau entière, tandis que chaque case reste masquée par un effet : assombrie, en négatif, cachée derrière un motif ou affichée en basse résolution.</translation>
    </message>
    <message>
        <source>A library of puzzles with thumbnails that shows which ones are solved</source>
        <translation>Une bibliothèque de puzzles avec vignettes, qui montre lesquels sont résolus</translation>
    </message>
    <message>
        <source>A description for every puzzle</source>
        <translation>Une description pour chaque puzzle</translation>
    </message>
    <message>
        <source>Undo, redo and a hint when you are stuck</source>
        <translation>Annuler, rétablir et un indice quand vous êtes bloqué</translation>
    </message>
    <message>
        <source>Played with the mouse or with the keyboard alone</source>
        <translation>Se joue à la souris ou au clavier seul</translation>
    </message>
    <message>
        <source>Several puzzles packed into one gift file, saved or mailed to a friend</source>
        <translation>Plusieurs puzzles réunis dans un fichier cadeau, enregistré ou envoyé par courriel à un ami</translation>
    </message>
    <message>
        <source>Gifts from friends taken into the library with a double click</source>
        <translation>Les cadeaux de vos amis ajoutés à la bibliothèque d'un double clic</translation>
    </message>
    <message>
        <source>A tangled puzzle: drag its rows and columns back into place</source>
        <translation>Un puzzle mélangé : faites glisser ses lignes et ses colonnes à leur place</translation>
    </message>
    <message>
        <source>The same board under a dark style</source>
        <translation>Le même plateau avec un style sombre</translation>
    </message>
    <message>
        <source>The library of puzzles with their thumbnails and status</source>
        <translation>La bibliothèque des puzzles avec leurs vignettes et leur état</translation>
    </message>
    <message>
        <source>A solved puzzle shows its whole picture</source>
        <translation>Un puzzle résolu montre toute son image</translation>
    </message>
    <message>
        <source>Quilora puzzle gift</source>
        <extracomment>The kinds of file a file manager shows.</extracomment>
        <translation>Cadeau de puzzles Quilora</translation>
    </message>
    <message>
        <source>Quilora puzzle</source>
        <translation>Puzzle Quilora</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Quilora</source>
        <translation>À propos de Quilora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A picture puzzle game: shift rows and columns
until the hidden picture is whole again.</source>
        <translation>Un jeu de puzzle en images : décalez lignes et colonnes
jusqu'à reconstituer l'image cachée.</translation>
    </message>
    <message>
        <source>Made by the Quilora team. Free to play and to share.</source>
        <translation>Réalisé par l'équipe Quilora. Gratuit, à partager librement.</translation>
    </message>
    <message>
        <source>Help is available in English only.</source>
        <translation>L'aide n'est disponible qu'en anglais.</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>Mail to:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Quilora icon</source>
        <translation>Icône de Quilora</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Ouvre %1 dans le navigateur web</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Rédige un e-mail à %1</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>cell %1 of %2</source>
        <translation>case %1 sur %2</translation>
    </message>
    <message>
        <source>%1, at home</source>
        <translation>%1, à sa place</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1, belongs at row %2, column %3</source>
        <translation>%1, va en ligne %2, colonne %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the right</source>
        <translation>
            <numerusform>Indice : ligne %1, %n case vers la droite</numerusform>
            <numerusform>Indice : ligne %1, %n cases vers la droite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the left</source>
        <translation>
            <numerusform>Indice : ligne %1, %n case vers la gauche</numerusform>
            <numerusform>Indice : ligne %1, %n cases vers la gauche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells down</source>
        <translation>
            <numerusform>Indice : colonne %1, %n case vers le bas</numerusform>
            <numerusform>Indice : colonne %1, %n cases vers le bas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells up</source>
        <translation>
            <numerusform>Indice : colonne %1, %n case vers le haut</numerusform>
            <numerusform>Indice : colonne %1, %n cases vers le haut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <source>The puzzle's description, to edit</source>
        <translation>La description du puzzle, modifiable</translation>
    </message>
    <message>
        <source>The puzzle's description, read only</source>
        <translation>La description du puzzle, en lecture seule</translation>
    </message>
</context>
<context>
    <name>TExampleForm</name>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>&amp;Show At Start</source>
        <translation>Afficher au &amp;démarrage</translation>
    </message>
    <message>
        <source>Show this example when the game starts</source>
        <translation>Afficher cet exemple au démarrage du jeu</translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation>&amp;Animer</translation>
    </message>
    <message>
        <source>Repeat animation</source>
        <translation>Répéter l'animation</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Drag rows and columns
until the picture
is whole again.</source>
        <translation>Faites glisser lignes
et colonnes jusqu'à
reconstituer l'image.</translation>
    </message>
    <message>
        <source>Example animation</source>
        <translation>Animation d'exemple</translation>
    </message>
    <message>
        <source>A puzzle being solved, one move after another</source>
        <translation>Un puzzle en cours de résolution, coup après coup</translation>
    </message>
</context>
<context>
    <name>TGiftAimForm</name>
    <message>
        <source>Where should the gift go?</source>
        <translation>Que faire du cadeau ?</translation>
    </message>
    <message>
        <source>&amp;Save On Disk</source>
        <translation>&amp;Enregistrer sur le disque</translation>
    </message>
    <message>
        <source>Send By E-&amp;Mail</source>
        <translation>Envoyer par e-&amp;mail</translation>
    </message>
    <message>
        <source>Save the gift as a file</source>
        <translation>Enregistrer le cadeau dans un fichier</translation>
    </message>
    <message>
        <source>Attach the gift to a new mail</source>
        <translation>Joindre le cadeau à un nouvel e-mail</translation>
    </message>
</context>
<context>
    <name>TMessages</name>
    <message>
        <source>There is not enough memory for the puzzle file %1</source>
        <translation>Mémoire insuffisante pour le fichier de puzzle %1</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command</source>
        <translation>Mémoire insuffisante pour terminer cette commande</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged</source>
        <translation>Le fichier de puzzle %1 est endommagé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This puzzle requires </source>
        <translation>Ce puzzle nécessite </translation>
    </message>
    <message>
        <source> version </source>
        <translation> en version </translation>
    </message>
    <message>
        <source> or later.</source>
        <translation> ou ultérieure.</translation>
    </message>
    <message>
        <source>Save changes to puzzle "</source>
        <translation>Enregistrer les modifications du puzzle "</translation>
    </message>
    <message>
        <source>Save changed position of puzzle "</source>
        <translation>Enregistrer la nouvelle position du puzzle "</translation>
    </message>
    <message>
        <source>Delete puzzle "</source>
        <translation>Supprimer le puzzle "</translation>
    </message>
    <message>
        <source>The puzzle "%1" cannot be deleted: %2</source>
        <translation>Impossible de supprimer le puzzle "%1" : %2</translation>
    </message>
    <message>
        <source>The puzzle will be tangled before saving.</source>
        <translation>Le puzzle sera mélangé avant l'enregistrement.</translation>
    </message>
    <message>
        <source>Open a picture to create puzzle</source>
        <translation>Ouvrir une image pour créer un puzzle</translation>
    </message>
    <message>
        <source> holds no picture.</source>
        <translation> ne contient aucune image.</translation>
    </message>
    <message>
        <source>Show the solution? The picture will be revealed, and this game will not count as a result. You can undo the moves afterwards.</source>
        <translation>Voir la solution ? L'image sera révélée et cette partie ne comptera pas dans les résultats. Vous pourrez ensuite annuler les coups.</translation>
    </message>
    <message>
        <source>Cannot make a folder to check the puzzle file %1: %2</source>
        <translation>Impossible de créer un dossier pour vérifier le fichier de puzzle %1 : %2</translation>
    </message>
    <message>
        <source>holds no picture</source>
        <translation>ne contient aucune image</translation>
    </message>
    <message>
        <source>Cannot make a folder for the picture "%1": %2</source>
        <translation>Impossible de créer un dossier pour l'image "%1" : %2</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be kept for the puzzle: %2</source>
        <translation>Impossible de conserver l'image "%1" pour le puzzle : %2</translation>
    </message>
    <message>
        <source>Save Gift As</source>
        <translation>Enregistrer le cadeau sous</translation>
    </message>
    <message>
        <source>Gift</source>
        <translation>Cadeau</translation>
    </message>
    <message>
        <source>No mail program was found to send the gift.</source>
        <translation>Aucun programme de messagerie n'a été trouvé pour envoyer le cadeau.</translation>
    </message>
    <message>
        <source>Do you want to save the gift on disk instead?</source>
        <translation>Voulez-vous plutôt enregistrer le cadeau sur le disque ?</translation>
    </message>
    <message>
        <source>Solved by the shown solution</source>
        <translation>Résolu grâce à la solution affichée</translation>
    </message>
    <message>
        <source>Edit mode: tangle and save the puzzle to play it</source>
        <translation>Mode édition : mélangez et enregistrez le puzzle pour y jouer</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Review Description</source>
        <translation>Consulter la description</translation>
    </message>
    <message>
        <source>Create Gift</source>
        <translation>Créer le cadeau</translation>
    </message>
    <message>
        <source>Open puzzle</source>
        <translation>Ouvrir un puzzle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save puzzle</source>
        <translation>Enregistrer le puzzle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>" is not valid file name.</source>
        <translation>" n'est pas un nom de fichier valide.</translation>
    </message>
    <message>
        <source>Puzzle(s) selected for gift: </source>
        <translation>Puzzles pour le cadeau : </translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Coups : %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps : %1</translation>
    </message>
    <message>
        <source>Hints: %1</source>
        <translation>Indices : %1</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Résolu en %1</translation>
    </message>
    <message>
        <source>best: %1</source>
        <translation>record : %1</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>The %1 %2 is larger than %3</source>
        <translation>Taille limite de %3 dépassée : %1 %2</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Plus d'espace libre sur le périphérique</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>Le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Le disque est en lecture seule</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c'est un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged and cannot be packed into a gift</source>
        <translation>Le fichier de puzzle %1 est endommagé et ne peut pas être mis dans un cadeau</translation>
    </message>
    <message>
        <source>The gift working copy of %1 changed its length</source>
        <translation>La copie de travail de %1 pour le cadeau a changé de taille</translation>
    </message>
    <message>
        <source> The gift package is damaged: the puzzles after the damaged part could not be added.</source>
        <translation> Le paquet cadeau est endommagé : les puzzles situés après la partie endommagée n'ont pas pu être ajoutés.</translation>
    </message>
    <message>
        <source> A puzzle was left out:</source>
        <translation> Un puzzle a été écarté :</translation>
    </message>
    <message>
        <source>Too many puzzles for one gift</source>
        <translation>Trop de puzzles pour un seul cadeau</translation>
    </message>
    <message>
        <source>"%1" is not the name of a library puzzle</source>
        <translation>"%1" n'est le nom d'aucun puzzle de la bibliothèque</translation>
    </message>
    <message>
        <source>The puzzle %1 is too large for a gift</source>
        <translation>Le puzzle %1 est trop volumineux pour un cadeau</translation>
    </message>
    <message>
        <source>The gift would be larger than %1 MB, which cannot be taken; choose fewer puzzles</source>
        <translation>Le cadeau dépasserait %1 Mo et ne pourrait pas être reçu ; choisissez moins de puzzles</translation>
    </message>
    <message>
        <source>Cannot make a folder for the gift working copy: %1</source>
        <translation>Impossible de créer un dossier pour la copie de travail du cadeau : %1</translation>
    </message>
    <message>
        <source>The puzzle library folder %1 does not exist</source>
        <translation>Le dossier de la bibliothèque de puzzles %1 n'existe pas</translation>
    </message>
    <message>
        <source>is too large to show at this zoom</source>
        <translation>dépasse la taille affichable à ce niveau de zoom</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>Images %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n hints</source>
        <translation>
            <numerusform>avec %n indice</numerusform>
            <numerusform>avec %n indices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fresh puzzles are added.</source>
        <translation>
            <numerusform>%n puzzle inédit a été ajouté.</numerusform>
            <numerusform>%n puzzles inédits ont été ajoutés.</numerusform>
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
        <translation>Bonjour !
Je t'ai préparé des puzzles qui cachent des images ! Si tu
veux voir la vraie image, il te faudra résoudre le puzzle !
Pour le résoudre, tu auras besoin du programme
%1. Tu peux le télécharger gratuitement :
%2
Une fois le programme installé, ouvre le fichier joint
dans ta messagerie. Avec %1, tu pourras aussi
créer de nouveaux puzzles pour tes amis et
résoudre ceux qu'on a préparés pour toi !</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Modifier la description</translation>
    </message>
    <message>
        <source>unexpected end of data at byte %1</source>
        <translation>fin de données inattendue à l'octet %1</translation>
    </message>
    <message>
        <source>unterminated text at byte %1</source>
        <translation>texte non terminé à l'octet %1</translation>
    </message>
    <message>
        <source>offset %1 lies outside the data</source>
        <translation>la position %1 se trouve hors des données</translation>
    </message>
    <message>
        <source>The puzzle file %1 cannot be read back after saving</source>
        <translation>Le fichier de puzzle %1 ne peut pas être relu après l'enregistrement</translation>
    </message>
    <message>
        <source>A thumbnail must be 1 to %1 pixels a side, not %2</source>
        <translation>Une miniature doit mesurer de 1 à %1 pixels de côté, et non %2</translation>
    </message>
    <message>
        <source>The gift package %1 holds no puzzle</source>
        <translation>Le paquet cadeau %1 ne contient aucun puzzle</translation>
    </message>
    <message>
        <source>Cannot make a PNG thumbnail of %1</source>
        <translation>Impossible de créer une miniature PNG de %1</translation>
    </message>
    <message>
        <source>the board is damaged (%1 x %2 cells, empty row %3, empty column %4)</source>
        <translation>le plateau est endommagé (%1 × %2 cases, ligne vide %3, colonne vide %4)</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>le fichier est devenu plus court</translation>
    </message>
    <message>
        <source>a part lies outside the file</source>
        <translation>une partie se trouve hors du fichier</translation>
    </message>
    <message>
        <source>a puzzle file cannot have %1 bytes</source>
        <translation>un fichier de puzzle ne peut pas faire %1 octets</translation>
    </message>
    <message>
        <source>the offsets %1 and %2 do not fit a file of %3 bytes</source>
        <translation>les positions %1 et %2 ne correspondent pas à un fichier de %3 octets</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read: it takes %2 bytes, more than the %3 a thumbnail may take</source>
        <translation>Impossible de lire l'image "%1" : elle occupe %2 octets, plus que les %3 permis pour une miniature</translation>
    </message>
    <message>
        <source>the description takes %1 bytes</source>
        <translation>la description occupe %1 octets</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged: %2</source>
        <translation>Le fichier de puzzle %1 est endommagé : %2</translation>
    </message>
    <message>
        <source>The puzzle file %1 holds no thumbnail</source>
        <translation>Le fichier de puzzle %1 ne contient aucune miniature</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the board has not been drawn</source>
        <translation>Impossible d'enregistrer le fichier de puzzle %1 : le plateau n'a pas été dessiné</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the picture is %2 x %3 pixels, larger than the %4 pixels a side and %5 megapixels a puzzle can keep</source>
        <translation>Impossible d'enregistrer le fichier de puzzle %1 : l'image mesure %2 × %3 pixels, au-delà des %4 pixels de côté et des %5 mégapixels qu'un puzzle peut contenir</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the description takes %2 bytes, more than the %3 a puzzle can keep</source>
        <translation>Impossible d'enregistrer le fichier de puzzle %1 : la description occupe %2 octets, plus que les %3 qu'un puzzle peut contenir</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the puzzle is too large</source>
        <translation>Impossible d'enregistrer le fichier de puzzle %1 : le puzzle est trop volumineux</translation>
    </message>
    <message>
        <source>Cannot write the puzzle file %1: the puzzle was not read from it</source>
        <translation>Impossible d'écrire le fichier de puzzle %1 : le puzzle n'a pas été lu depuis ce fichier</translation>
    </message>
    <message>
        <source>Cannot write the puzzle file %1: it is shorter than its header</source>
        <translation>Impossible d'écrire le fichier de puzzle %1 : il est plus court que son en-tête</translation>
    </message>
    <message>
        <source>the board's cells cannot be cycled</source>
        <translation>les cases du plateau ne peuvent pas être permutées en cycle</translation>
    </message>
    <message>
        <source>no sequence of shifts reaches the picture from this board</source>
        <translation>aucune suite de décalages ne mène de ce plateau à l'image</translation>
    </message>
    <message>
        <source>the board's cells are not the picture's (cell %1 at column %2, row %3)</source>
        <translation>les cases du plateau ne sont pas celles de l'image (case %1 en colonne %2, ligne %3)</translation>
    </message>
    <message>
        <source>the board's size is damaged</source>
        <translation>la taille du plateau est endommagée</translation>
    </message>
    <message>
        <source>the solver found no solution for this board</source>
        <translation>le solveur n'a trouvé aucune solution pour ce plateau</translation>
    </message>
    <message>
        <source>An empty picture cannot be saved as JPEG.</source>
        <translation>Une image vide ne peut pas être enregistrée en JPEG.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as JPEG: %1</source>
        <translation>Impossible d'enregistrer l'image en JPEG : %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>this is not a BMP file</source>
        <translation>ce n'est pas un fichier BMP</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>l'en-tête BMP est incomplet</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>the GIF file holds no picture</source>
        <translation>le fichier GIF ne contient aucune image</translation>
    </message>
    <message>
        <source>the GIF file has no colour table</source>
        <translation>le fichier GIF n'a pas de table de couleurs</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>this is not a picture of a kind Quilora can open (%1)</source>
        <translation>ce type d'image ne peut pas être ouvert par Quilora (%1)</translation>
    </message>
    <message>
        <source>Cannot create the mail outbox folder "%1".</source>
        <translation>Impossible de créer le dossier de la boîte d'envoi "%1".</translation>
    </message>
    <message>
        <source>Cannot create a folder in the mail outbox "%1".</source>
        <translation>Impossible de créer un dossier dans la boîte d'envoi "%1".</translation>
    </message>
    <message>
        <source>Cannot copy "%1" to the mail outbox "%2".</source>
        <translation>Impossible de copier "%1" dans la boîte d'envoi "%2".</translation>
    </message>
    <message>
        <source>puzzle file</source>
        <translation>le fichier de puzzle</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>le fichier de paramètres</translation>
    </message>
    <message>
        <source>The %1 %2 is not a regular file</source>
        <translation>Ce n'est pas un fichier ordinaire : %1 %2</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2</source>
        <translation>Impossible de lire %1 %2</translation>
    </message>
    <message>
        <source>Cannot open the %1 %2</source>
        <translation>Impossible d'ouvrir %1 %2</translation>
    </message>
    <message>
        <source>Cannot write the %1 %2</source>
        <translation>Impossible d'écrire %1 %2</translation>
    </message>
    <message>
        <source>Cannot open the %1 %2 for writing</source>
        <translation>Impossible d'ouvrir %1 %2 en écriture</translation>
    </message>
    <message>
        <source>gift working copy</source>
        <translation>la copie de travail du cadeau</translation>
    </message>
    <message>
        <source>gift package</source>
        <translation>le paquet cadeau</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Inédit</translation>
    </message>
    <message>
        <source>Unsolved</source>
        <translation>Non résolu</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>la miniature</translation>
    </message>
    <message>
        <source>library cache</source>
        <translation>le cache de la bibliothèque</translation>
    </message>
    <message>
        <source>Obscure</source>
        <translation>Voilé</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Top secret</translation>
    </message>
    <message>
        <source>Low Resolution</source>
        <translation>Basse résolution</translation>
    </message>
    <message>
        <source>Semi-</source>
        <translation>Semi-</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>l'image</translation>
    </message>
    <message>
        <source>Dropped picture</source>
        <translation>Image déposée</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Image collée</translation>
    </message>
    <message>
        <source>the picture's colours cannot be read</source>
        <translation>les couleurs de l'image sont illisibles</translation>
    </message>
    <message>
        <source>the PNG file is cut short or damaged</source>
        <translation>le fichier PNG est tronqué ou endommagé</translation>
    </message>
    <message>
        <source>the %1 header cannot be read</source>
        <translation>l'en-tête %1 est illisible</translation>
    </message>
    <message>
        <source>the %1 header gives no size</source>
        <translation>l'en-tête %1 n'indique aucune taille</translation>
    </message>
    <message>
        <source>the %1 data is damaged or cut short (%2)</source>
        <translation>les données %1 sont endommagées ou tronquées (%2)</translation>
    </message>
    <message>
        <source>the JPEG data is empty</source>
        <translation>les données JPEG sont vides</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read: %2</source>
        <translation>Impossible de lire l'image "%1" : %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>l'image est vide</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the %3 pixels a side and %4 megapixels that can be used</source>
        <translation>l'image mesure %1 × %2 pixels, au-delà des %3 pixels de côté et des %4 mégapixels utilisables</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the %3 x %4 allowed here</source>
        <translation>l'image mesure %1 × %2 pixels, au-delà des %3 × %4 autorisés ici</translation>
    </message>
    <message numerus="yes">
        <source> And %n more puzzles were left out.</source>
        <translation>
            <numerusform> Et %n autre puzzle a été écarté.</numerusform>
            <numerusform> Et %n autres puzzles ont été écartés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help cannot be opened: the file %1 is missing.</source>
        <translation>Impossible d’ouvrir l’aide : le fichier %1 est absent.</translation>
    </message>
    <message>
        <source>The help cannot be opened: no program to show it was found.</source>
        <translation>Impossible d’ouvrir l’aide : aucun programme pour l’afficher n’a été trouvé.</translation>
    </message>
    <message>
        <source>The help lies in %1</source>
        <translation>L’aide se trouve dans %1</translation>
    </message>
    <message>
        <source>Copy this path to the clipboard?</source>
        <translation>Copier ce chemin dans le presse-papiers ?</translation>
    </message>
    <message>
        <source>A puzzle named "%1" already exists. Replace it?</source>
        <translation>Un puzzle nommé "%1" existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>results file</source>
        <translation>le fichier des résultats</translation>
    </message>
    <message>
        <source>The %1 %2 is damaged</source>
        <translation>Fichier endommagé : %1 %2</translation>
    </message>
    <message>
        <source>%1.

The file is kept as it is, so nothing in it is lost, and nothing is saved into it until it can be read. Rename it to start a new one.</source>
        <translation>%1.

Le fichier est conservé tel quel, pour que rien de son contenu ne soit perdu, et rien n'y est enregistré tant qu'il ne peut pas être lu. Renommez-le pour en commencer un nouveau.</translation>
    </message>
    <message>
        <source>the %1 file holds more data than a picture of its size needs</source>
        <translation>le fichier %1 contient plus de données qu'une image de cette taille n'en demande</translation>
    </message>
    <message>
        <source>decoding it takes longer than a picture of its size may</source>
        <translation>son décodage prend plus de temps que ne le permet une image de cette taille</translation>
    </message>
    <message>
        <source>the picture decoder failed on it</source>
        <translation>le décodeur d'images a échoué</translation>
    </message>
    <message>
        <source>the picture decoder cannot be started (%1)</source>
        <translation>le décodeur d'images ne peut pas être lancé (%1)</translation>
    </message>
<message>
        <source>Moves: %1 of par %2</source>
        <translation>Coups : %1 pour un par de %2</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>pour un par de %1</translation>
    </message>
    <message>
        <source>par %1, beaten</source>
        <translation>par %1, battu</translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves — a new par for this puzzle</source>
        <translation>
            <numerusform>%n coup sous le par — un nouveau par pour ce puzzle</numerusform>
            <numerusform>%n coups sous le par — un nouveau par pour ce puzzle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves</source>
        <translation>
            <numerusform>%n coup sous le par</numerusform>
            <numerusform>%n coups sous le par</numerusform>
        </translation>
    </message>
<message>
        <source>The file %1 is neither a picture nor a puzzle or a gift that Quilora can open</source>
        <translation>Le fichier %1 n’est ni une image, ni un puzzle, ni un cadeau que Quilora peut ouvrir</translation>
    </message>
<message>
        <source>decoding it needs more memory than a picture of its size may take</source>
        <translation>son décodage demande plus de mémoire que n’en mérite une image de cette taille</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged or uses a feature Quilora cannot read</source>
        <translation>l’image HEIF est endommagée ou utilise une fonction que Quilora ne sait pas lire</translation>
    </message>
    <message>
        <source>the picture is larger than the %1 pixels a side that can be used</source>
        <translation>l’image dépasse les %1 pixels de côté utilisables</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Puzzle:</source>
        <translation>Puzzle :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete current puzzle</source>
        <translation>Supprimer le puzzle sélectionné</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Liste des puzzles</translation>
    </message>
    <message>
        <source>The puzzles in the library; click a column title to sort by it</source>
        <translation>Les puzzles de la bibliothèque ; cliquez sur un titre de colonne pour trier</translation>
    </message>
    <message>
        <source>Picture of the puzzle</source>
        <translation>Image du puzzle</translation>
    </message>
    <message>
        <source>A double click chooses this puzzle</source>
        <translation>Un double-clic choisit ce puzzle</translation>
    </message>
    <message>
        <source>Puzzle name</source>
        <translation>Nom du puzzle</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TPauseCover</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Press any key or click to go on</source>
        <translation>Appuyez sur une touche ou cliquez pour continuer</translation>
    </message>
</context>
<context>
    <name>TPlacedDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TPrompts</name>
    <message>
        <source>Picture preview</source>
        <translation>Aperçu de l'image</translation>
    </message>
</context>
<context>
    <name>TPuzzleTable</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>column title: cell value</comment>
        <translation>%1 : %2</translation>
    </message>
<message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par %1</source>
        <translation>
            <numerusform>%n coup, par %1</numerusform>
            <numerusform>%n coups, par %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par not known</source>
        <translation>
            <numerusform>%n coup, par inconnu</numerusform>
            <numerusform>%n coups, par inconnu</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows x columns of the board; "+" marks an added empty row or column: (3+)x(4+) is 3 rows and an empty one by 4 columns and an empty one</source>
        <translation>Lignes x colonnes du plateau ; « + » marque une ligne vide ou une colonne vide ajoutée : (3+)x(4+) fait 3 lignes et une vide sur 4 colonnes et une vide</translation>
    </message>
    <message>
        <source>The best solve: its moves over par, or its moves where no par is known</source>
        <translation>La meilleure résolution : ses coups au-dessus du par, ou ses coups quand le par n’est pas connu</translation>
    </message>
    <message>
        <source>The fastest solve</source>
        <translation>La résolution la plus rapide</translation>
    </message>
</context>
<context>
    <name>TQuiloraMainForm</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>Create new puzzle</source>
        <translation>Créer un nouveau puzzle</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open puzzle</source>
        <translation>Ouvrir un puzzle</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer le puzzle</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save puzzle as</source>
        <translation>Enregistrer le puzzle sous</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Edit current puzzle</source>
        <translation>Modifier le puzzle actuel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Next Puzzle</source>
        <translation>Puzzle suivant</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Previous Puzzle</source>
        <translation>Puzzle précédent</translation>
    </message>
    <message>
        <source>&amp;Create...</source>
        <translation>&amp;Créer...</translation>
    </message>
    <message>
        <source>Create gift</source>
        <translation>Créer un cadeau</translation>
    </message>
    <message>
        <source>&amp;Take...</source>
        <translation>&amp;Recevoir...</translation>
    </message>
    <message>
        <source>Take Gift</source>
        <translation>Recevoir un cadeau</translation>
    </message>
    <message>
        <source>&amp;Save On Disk</source>
        <translation>&amp;Enregistrer sur le disque</translation>
    </message>
    <message>
        <source>Send By E-&amp;Mail</source>
        <translation>Envoyer par e-&amp;mail</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Show actual size</source>
        <translation>Afficher en taille réelle</translation>
    </message>
    <message>
        <source>&amp;Less</source>
        <translation>&amp;Moins</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Best Fit</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Auto Best Fit</source>
        <translation>Ajustement a&amp;utomatique</translation>
    </message>
    <message>
        <source>Auto Best Fit</source>
        <translation>Ajuster automatiquement à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>Show/Hide Grid</source>
        <translation>Afficher/masquer la grille</translation>
    </message>
    <message>
        <source>&amp;Initial Position</source>
        <translation>Position &amp;initiale</translation>
    </message>
    <message>
        <source>&amp;Tangle</source>
        <translation>&amp;Mélanger</translation>
    </message>
    <message>
        <source>Tangle Puzzle</source>
        <translation>Mélanger le puzzle</translation>
    </message>
    <message>
        <source>&amp;Description...</source>
        <translation>&amp;Description...</translation>
    </message>
    <message>
        <source>View/Edit description</source>
        <translation>Voir/modifier la description</translation>
    </message>
    <message>
        <source>Empty &amp;Row</source>
        <translation>&amp;Ligne vide</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Ligne vide</translation>
    </message>
    <message>
        <source>Empty &amp;Column</source>
        <translation>C&amp;olonne vide</translation>
    </message>
    <message>
        <source>Empty column</source>
        <translation>Colonne vide</translation>
    </message>
    <message>
        <source>&amp;SemiEffect</source>
        <translation>Semi-&amp;effet</translation>
    </message>
    <message>
        <source>Do not apply the effect for selected cells</source>
        <translation>Ne pas appliquer l'effet aux cases sélectionnées</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Show At Start</source>
        <translation>Afficher au &amp;démarrage</translation>
    </message>
    <message>
        <source>Show At Start</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>&amp;Obscure</source>
        <translation>&amp;Voilé</translation>
    </message>
    <message>
        <source>Obscure</source>
        <translation>Voilé</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Transparent</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>N&amp;egative</source>
        <translation>&amp;Négatif</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>&amp;Hidden</source>
        <translation>&amp;Caché</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Top &amp;Secret</source>
        <translation>T&amp;op secret</translation>
    </message>
    <message>
        <source>&amp;Low Resolution</source>
        <translation>&amp;Basse résolution</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last move</source>
        <translation>Annuler le dernier coup</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the move undone</source>
        <translation>Rétablir le coup annulé</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Afficher le prochain coup</translation>
    </message>
    <message>
        <source>Show &amp;Solution...</source>
        <translation>Voir la &amp;solution...</translation>
    </message>
    <message>
        <source>Play the solution to the end</source>
        <translation>Jouer la solution jusqu'au bout</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Coller l'image</translation>
    </message>
    <message>
        <source>New puzzle from the picture on the clipboard</source>
        <translation>Nouveau puzzle à partir de l'image du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Auto Tangle</source>
        <translation>&amp;Mélange automatique</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Save &amp;Position</source>
        <translation>Enregistrer la &amp;position</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barre d'état</translation>
    </message>
    <message>
        <source>&amp;Show example</source>
        <translation>Voir l'&amp;exemple</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzzle</translation>
    </message>
    <message>
        <source>&amp;Gift</source>
        <translation>&amp;Cadeau</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Découpage</translation>
    </message>
    <message>
        <source>E&amp;ffect</source>
        <translation>E&amp;ffet</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Row %1 moved</source>
        <translation>Ligne %1 déplacée</translation>
    </message>
    <message>
        <source>Column %1 moved</source>
        <translation>Colonne %1 déplacée</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Aucun puzzle</translation>
    </message>
    <message>
        <source>%1 columns by %2 rows</source>
        <translation>%1 colonnes sur %2 lignes</translation>
    </message>
    <message>
        <source>, solved</source>
        <translation>, résolu</translation>
    </message>
    <message>
        <source>, edit mode</source>
        <translation>, mode édition</translation>
    </message>
    <message>
        <source>; column %1, row %2, %3</source>
        <translation>; colonne %1, ligne %2, %3</translation>
    </message>
    <message>
        <source>at home</source>
        <translation>à sa place</translation>
    </message>
    <message>
        <source>not at home</source>
        <translation>pas à sa place</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Coup annulé</translation>
    </message>
    <message>
        <source>Move redone</source>
        <translation>Coup rétabli</translation>
    </message>
    <message>
        <source>Moves and time of play</source>
        <translation>Coups et temps de jeu</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Mettre en &amp;pause</translation>
    </message>
    <message>
        <source>Pause the game and cover the board</source>
        <translation>Mettre la partie en pause et couvrir le plateau</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Show the game on the whole screen</source>
        <translation>Afficher le jeu sur tout l’écran</translation>
    </message>
    <message>
        <source>&amp;Resume Last Puzzle</source>
        <translation>&amp;Reprendre le dernier puzzle</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>Effets a&amp;nimés</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
<message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>Show your solves at a glance</source>
        <translation>Vos résolutions en un coup d’œil</translation>
    </message>
</context>
<context>
    <name>TVictoryPanel</name>
    <message>
        <source>Solved!</source>
        <translation>Résolu !</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Par : %1</translation>
    </message>
    <message>
        <source>Your first solve of this puzzle</source>
        <translation>Première résolution de ce puzzle</translation>
    </message>
    <message>
        <source>A new best!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Record : %1</translation>
    </message>
    <message>
        <source>Par reached</source>
        <translation>Par atteint</translation>
    </message>
    <message>
        <source>Puzzle solved</source>
        <translation>Puzzle résolu</translation>
    </message>
    <message>
        <source>&amp;Next Puzzle</source>
        <translation>Puzzle &amp;suivant</translation>
    </message>
    <message>
        <source>Play &amp;Again</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Tangle this puzzle and play it again</source>
        <translation>Mélanger ce puzzle et le rejouer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A picture-puzzle game: turn pictures into puzzles, solve them and send them to friends as gifts.</source>
        <translation>Un jeu de puzzle en images : transformez des images en puzzles, résolvez-les et offrez-les en cadeau à vos amis.</translation>
    </message>
    <message>
        <source>On a Wayland desktop the game runs natively when Qt's Wayland platform (qt6-wayland) is installed, and through XWayland otherwise. To choose, start it with QT_QPA_PLATFORM=wayland or QT_QPA_PLATFORM=xcb (X11) in the environment, or with -platform wayland or -platform xcb.</source>
        <translation>Sur un bureau Wayland, le jeu s'exécute nativement si la plateforme Wayland de Qt (qt6-wayland) est installée, et sinon via XWayland. Pour choisir, lancez-le avec QT_QPA_PLATFORM=wayland ou QT_QPA_PLATFORM=xcb (X11) dans l'environnement, ou avec -platform wayland ou -platform xcb.</translation>
    </message>
    <message>
        <source>A gift package (.qlg), whose puzzles are added to the library, or a puzzle file (.ql0), which is copied into the library and opened. A running game takes either over.</source>
        <translation>Un paquet cadeau (.qlg), dont les puzzles sont ajoutés à la bibliothèque, ou un fichier de puzzle (.ql0), qui est copié dans la bibliothèque et ouvert. Si le jeu est déjà ouvert, c'est lui qui reçoit l'un comme l'autre.</translation>
    </message>
</context>
<context>
    <name>TSolveChart</name>
    <message>
        <source>Solves per day</source>
        <translation>Résolutions par jour</translation>
    </message>
    <message>
        <source>No puzzles solved yet</source>
        <translation>Aucun puzzle résolu pour l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solves, %2 moves over par, %3 each</source>
        <translation>
            <numerusform>%1 : %n résolution, %2 coups au-dessus du par, %3 chacune</numerusform>
            <numerusform>%1 : %n résolutions, %2 coups au-dessus du par, %3 chacune</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves over par</source>
        <translation>Coups au-dessus du par</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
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
        <translation>aucune pour l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <translation>
            <numerusform>%n puzzle</numerusform>
            <numerusform>%n puzzles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n résolution</numerusform>
            <numerusform>%n résolutions</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Puzzles solved:</source>
        <translation>Puzzles résolus :</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Temps total :</translation>
    </message>
    <message>
        <source>Best solve:</source>
        <translation>Meilleure résolution :</translation>
    </message>
    <message>
        <source>Last solve:</source>
        <translation>Dernière résolution :</translation>
    </message>
    <message>
        <source>Your solves per day:</source>
        <translation>Vos résolutions par jour :</translation>
    </message>
    <message>
        <source>Puzzles solved</source>
        <translation>Puzzles résolus</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Temps total</translation>
    </message>
    <message>
        <source>Best solve</source>
        <translation>Meilleure résolution</translation>
    </message>
    <message>
        <source>Last solve</source>
        <translation>Dernière résolution</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>