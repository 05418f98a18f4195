<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Quilora</source>
        <extracomment>The program's name in menus; keep it unless the game is known by another name in your language.</extracomment>
        <translation>Quilora</translation>
    </message>
    <message>
        <source>Picture Puzzle</source>
        <translation>Quebra-cabeça de imagens</translation>
    </message>
    <message>
        <source>Turn your pictures into puzzles, solve them, and send them to friends as gifts</source>
        <translation>Transforme suas imagens em quebra-cabeças, resolva-os e envie-os de presente aos amigos</translation>
    </message>
    <message>
        <source>puzzle;picture;photo;tiles;gift;</source>
        <extracomment>Search words of the menus, each followed by a semicolon; English words may stay beside yours.</extracomment>
        <translation>quebra-cabeça;imagem;foto;peças;presente;</translation>
    </message>
    <message>
        <source>Untangle pictures row by row</source>
        <extracomment>The software centre's one-line summary: at most 35 characters.</extracomment>
        <translation>Desembaralhe imagens linha a linha</translation>
    </message>
    <message>
        <source>Quilora turns any picture into a puzzle of two to five rows by two to five columns. The game tangles it by shifting whole rows and columns around, and you drag them back until the picture is whole again, while every cell stays disguised by an effect: darkened, negative, hidden behind a pattern or shown at a low resolution.</source>
        <translation>O Quilora transforma qualquer imagem em um quebra-cabeça de duas a cinco linhas por duas a cinco colunas. O jogo o embaralha deslocando linhas e colunas inteiras, e você as arrasta de volta até a imagem ficar inteira de novo, enquanto cada peça continua disfarçada por um efeito: escurecida, em negativo, oculta atrás de um padrão ou mostrada em baixa resolução.</translation>
    </message>
    <message>
        <source>A library of puzzles with thumbnails that shows which ones are solved</source>
        <translation>Uma biblioteca de quebra-cabeças com miniaturas que mostra quais estão resolvidos</translation>
    </message>
    <message>
        <source>A description for every puzzle</source>
        <translation>Uma descrição para cada quebra-cabeça</translation>
    </message>
    <message>
        <source>Undo, redo and a hint when you are stuck</source>
        <translation>Desfazer, refazer e uma dica quando você empacar</translation>
    </message>
    <message>
        <source>Played with the mouse or with the keyboard alone</source>
        <translation>Jogado com o mouse ou só com o teclado</translation>
    </message>
    <message>
        <source>Several puzzles packed into one gift file, saved or mailed to a friend</source>
        <translation>Vários quebra-cabeças num arquivo de presente, salvo ou enviado por e-mail a um amigo</translation>
    </message>
    <message>
        <source>Gifts from friends taken into the library with a double click</source>
        <translation>Presentes de amigos levados para a biblioteca com um clique duplo</translation>
    </message>
    <message>
        <source>A tangled puzzle: drag its rows and columns back into place</source>
        <translation>Um quebra-cabeça embaralhado: arraste as linhas e colunas de volta ao lugar</translation>
    </message>
    <message>
        <source>The same board under a dark style</source>
        <translation>O mesmo tabuleiro com um estilo escuro</translation>
    </message>
    <message>
        <source>The library of puzzles with their thumbnails and status</source>
        <translation>A biblioteca de quebra-cabeças com miniaturas e situação</translation>
    </message>
    <message>
        <source>A solved puzzle shows its whole picture</source>
        <translation>Um quebra-cabeça resolvido mostra a imagem inteira</translation>
    </message>
    <message>
        <source>Quilora puzzle gift</source>
        <extracomment>The kinds of file a file manager shows.</extracomment>
        <translation>Presente de quebra-cabeças do Quilora</translation>
    </message>
    <message>
        <source>Quilora puzzle</source>
        <translation>Quebra-cabeça do Quilora</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Quilora</source>
        <translation>Sobre o Quilora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>A picture puzzle game: shift rows and columns
until the hidden picture is whole again.</source>
        <translation>Um jogo de quebra-cabeça com imagens: desloque linhas e colunas
até a imagem oculta ficar completa de novo.</translation>
    </message>
    <message>
        <source>Made by the Quilora team. Free to play and to share.</source>
        <translation>Feito pela equipe do Quilora. Grátis para jogar e compartilhar.</translation>
    </message>
    <message>
        <source>Help is available in English only.</source>
        <translation>A ajuda está disponível apenas em inglês.</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>Mail to:</source>
        <translation>Escreva para:</translation>
    </message>
    <message>
        <source>Quilora icon</source>
        <translation>Ícone do Quilora</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Página na web</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 no navegador</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Escreve um e-mail para %1</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>cell %1 of %2</source>
        <translation>peça %1 de %2</translation>
    </message>
    <message>
        <source>%1, at home</source>
        <translation>%1, no lugar</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vazia</translation>
    </message>
    <message>
        <source>%1, belongs at row %2, column %3</source>
        <translation>%1, pertence à linha %2, coluna %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the right</source>
        <translation>
            <numerusform>Dica: linha %1, %n peça para a direita</numerusform>
            <numerusform>Dica: linha %1, %n peças para a direita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: row %1, %n cells to the left</source>
        <translation>
            <numerusform>Dica: linha %1, %n peça para a esquerda</numerusform>
            <numerusform>Dica: linha %1, %n peças para a esquerda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells down</source>
        <translation>
            <numerusform>Dica: coluna %1, %n peça para baixo</numerusform>
            <numerusform>Dica: coluna %1, %n peças para baixo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: column %1, %n cells up</source>
        <translation>
            <numerusform>Dica: coluna %1, %n peça para cima</numerusform>
            <numerusform>Dica: coluna %1, %n peças para cima</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>The puzzle's description, to edit</source>
        <translation>Descrição do quebra-cabeça, para editar</translation>
    </message>
    <message>
        <source>The puzzle's description, read only</source>
        <translation>Descrição do quebra-cabeça, somente leitura</translation>
    </message>
</context>
<context>
    <name>TExampleForm</name>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>&amp;Show At Start</source>
        <translation>&amp;Mostrar ao iniciar</translation>
    </message>
    <message>
        <source>Show this example when the game starts</source>
        <translation>Mostrar este exemplo quando o jogo começar</translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation>&amp;Animar</translation>
    </message>
    <message>
        <source>Repeat animation</source>
        <translation>Repetir a animação</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Drag rows and columns
until the picture
is whole again.</source>
        <translation>Arraste linhas e colunas
até a imagem
ficar completa.</translation>
    </message>
    <message>
        <source>Example animation</source>
        <translation>Animação de exemplo</translation>
    </message>
    <message>
        <source>A puzzle being solved, one move after another</source>
        <translation>Um quebra-cabeça sendo resolvido, jogada após jogada</translation>
    </message>
</context>
<context>
    <name>TGiftAimForm</name>
    <message>
        <source>Where should the gift go?</source>
        <translation>Para onde vai o presente?</translation>
    </message>
    <message>
        <source>&amp;Save On Disk</source>
        <translation>&amp;Salvar no disco</translation>
    </message>
    <message>
        <source>Send By E-&amp;Mail</source>
        <translation>Enviar por e-&amp;mail</translation>
    </message>
    <message>
        <source>Save the gift as a file</source>
        <translation>Salvar o presente como arquivo</translation>
    </message>
    <message>
        <source>Attach the gift to a new mail</source>
        <translation>Anexar o presente a um novo e-mail</translation>
    </message>
</context>
<context>
    <name>TMessages</name>
    <message>
        <source>There is not enough memory for the puzzle file %1</source>
        <translation>Não há memória suficiente para o arquivo de quebra-cabeça %1</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command</source>
        <translation>Não há memória suficiente para concluir este comando</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged</source>
        <translation>O arquivo de quebra-cabeça %1 está danificado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>This puzzle requires </source>
        <translation>Este quebra-cabeça requer o </translation>
    </message>
    <message>
        <source> version </source>
        <translation> versão </translation>
    </message>
    <message>
        <source> or later.</source>
        <translation> ou posterior.</translation>
    </message>
    <message>
        <source>Save changes to puzzle "</source>
        <translation>Salvar as alterações no quebra-cabeça "</translation>
    </message>
    <message>
        <source>Save changed position of puzzle "</source>
        <translation>Salvar a nova posição do quebra-cabeça "</translation>
    </message>
    <message>
        <source>Delete puzzle "</source>
        <translation>Excluir o quebra-cabeça "</translation>
    </message>
    <message>
        <source>The puzzle "%1" cannot be deleted: %2</source>
        <translation>Não é possível excluir o quebra-cabeça "%1": %2</translation>
    </message>
    <message>
        <source>The puzzle will be tangled before saving.</source>
        <translation>O quebra-cabeça será embaralhado antes de ser salvo.</translation>
    </message>
    <message>
        <source>Open a picture to create puzzle</source>
        <translation>Abrir uma imagem para criar um quebra-cabeça</translation>
    </message>
    <message>
        <source> holds no picture.</source>
        <translation> não contém nenhuma imagem.</translation>
    </message>
    <message>
        <source>Show the solution? The picture will be revealed, and this game will not count as a result. You can undo the moves afterwards.</source>
        <translation>Mostrar a solução? A imagem será revelada e esta partida não contará como resultado. Depois, você poderá desfazer as jogadas.</translation>
    </message>
    <message>
        <source>Cannot make a folder to check the puzzle file %1: %2</source>
        <translation>Não é possível criar uma pasta para verificar o arquivo de quebra-cabeça %1: %2</translation>
    </message>
    <message>
        <source>holds no picture</source>
        <translation>não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>Cannot make a folder for the picture "%1": %2</source>
        <translation>Não é possível criar uma pasta para a imagem "%1": %2</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be kept for the puzzle: %2</source>
        <translation>Não é possível guardar a imagem "%1" para o quebra-cabeça: %2</translation>
    </message>
    <message>
        <source>Save Gift As</source>
        <translation>Salvar presente como</translation>
    </message>
    <message>
        <source>Gift</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>No mail program was found to send the gift.</source>
        <translation>Nenhum programa de e-mail foi encontrado para enviar o presente.</translation>
    </message>
    <message>
        <source>Do you want to save the gift on disk instead?</source>
        <translation>Deseja salvar o presente no disco em vez disso?</translation>
    </message>
    <message>
        <source>Solved by the shown solution</source>
        <translation>Resolvido pela solução mostrada</translation>
    </message>
    <message>
        <source>Edit mode: tangle and save the puzzle to play it</source>
        <translation>Modo de edição: embaralhe e salve o quebra-cabeça para jogar</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resolvido</translation>
    </message>
    <message>
        <source>Review Description</source>
        <translation>Ver descrição</translation>
    </message>
    <message>
        <source>Create Gift</source>
        <translation>Criar presente</translation>
    </message>
    <message>
        <source>Open puzzle</source>
        <translation>Abrir quebra-cabeça</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save puzzle</source>
        <translation>Salvar quebra-cabeça</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>" is not valid file name.</source>
        <translation>" não é um nome de arquivo válido.</translation>
    </message>
    <message>
        <source>Puzzle(s) selected for gift: </source>
        <translation>Quebra-cabeças selecionados para o presente: </translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Jogadas: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Hints: %1</source>
        <translation>Dicas: %1</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Resolvido em %1</translation>
    </message>
    <message>
        <source>best: %1</source>
        <translation>recorde: %1</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>The %1 %2 is larger than %3</source>
        <translation>O %1 %2 é maior que %3</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Não há espaço livre no dispositivo</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>A cota de disco se esgotou</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>O disco é somente leitura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged and cannot be packed into a gift</source>
        <translation>O arquivo de quebra-cabeça %1 está danificado e não pode ser incluído em um presente</translation>
    </message>
    <message>
        <source>The gift working copy of %1 changed its length</source>
        <translation>O arquivo de trabalho do presente para %1 mudou de tamanho</translation>
    </message>
    <message>
        <source> The gift package is damaged: the puzzles after the damaged part could not be added.</source>
        <translation> O pacote do presente está danificado: os quebra-cabeças depois da parte danificada não puderam ser adicionados.</translation>
    </message>
    <message>
        <source> A puzzle was left out:</source>
        <translation> Um quebra-cabeça ficou de fora:</translation>
    </message>
    <message>
        <source>Too many puzzles for one gift</source>
        <translation>Quebra-cabeças demais para um só presente</translation>
    </message>
    <message>
        <source>"%1" is not the name of a library puzzle</source>
        <translation>"%1" não é o nome de um quebra-cabeça da biblioteca</translation>
    </message>
    <message>
        <source>The puzzle %1 is too large for a gift</source>
        <translation>O quebra-cabeça %1 é grande demais para um presente</translation>
    </message>
    <message>
        <source>The gift would be larger than %1 MB, which cannot be taken; choose fewer puzzles</source>
        <translation>O presente ficaria maior que %1 MB e não poderia ser recebido; escolha menos quebra-cabeças</translation>
    </message>
    <message>
        <source>Cannot make a folder for the gift working copy: %1</source>
        <translation>Não é possível criar uma pasta para o arquivo de trabalho do presente: %1</translation>
    </message>
    <message>
        <source>The puzzle library folder %1 does not exist</source>
        <translation>A pasta da biblioteca de quebra-cabeças %1 não existe</translation>
    </message>
    <message>
        <source>is too large to show at this zoom</source>
        <translation>é grande demais para exibir com este zoom</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>Imagens %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas as imagens</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n jogada</numerusform>
            <numerusform>%n jogadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n hints</source>
        <translation>
            <numerusform>com %n dica</numerusform>
            <numerusform>com %n dicas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fresh puzzles are added.</source>
        <translation>
            <numerusform>%n quebra-cabeça inédito foi adicionado.</numerusform>
            <numerusform>%n quebra-cabeças inéditos foram adicionados.</numerusform>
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
        <translation>Olá!
Criei para você quebra-cabeças que escondem imagens! Se você
quiser ver a imagem verdadeira, precisa resolver o quebra-cabeça!
Para resolvê-lo, você vai precisar do programa %1.
Você pode baixá-lo gratuitamente:
%2
Depois de instalar o programa, abra o arquivo anexado
no seu programa de e-mail. Com o %1, você também
poderá criar novos quebra-cabeças para seus amigos,
além de resolver os que foram feitos para você!</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Editar descrição</translation>
    </message>
    <message>
        <source>unexpected end of data at byte %1</source>
        <translation>fim inesperado dos dados no byte %1</translation>
    </message>
    <message>
        <source>unterminated text at byte %1</source>
        <translation>texto sem terminação no byte %1</translation>
    </message>
    <message>
        <source>offset %1 lies outside the data</source>
        <translation>o deslocamento %1 fica fora dos dados</translation>
    </message>
    <message>
        <source>The puzzle file %1 cannot be read back after saving</source>
        <translation>Não é possível reler o arquivo de quebra-cabeça %1 depois de salvá-lo</translation>
    </message>
    <message>
        <source>A thumbnail must be 1 to %1 pixels a side, not %2</source>
        <translation>Uma miniatura deve ter de 1 a %1 pixels de lado, não %2</translation>
    </message>
    <message>
        <source>The gift package %1 holds no puzzle</source>
        <translation>O pacote de presente %1 não contém nenhum quebra-cabeça</translation>
    </message>
    <message>
        <source>Cannot make a PNG thumbnail of %1</source>
        <translation>Não é possível criar uma miniatura PNG de %1</translation>
    </message>
    <message>
        <source>the board is damaged (%1 x %2 cells, empty row %3, empty column %4)</source>
        <translation>o tabuleiro está danificado (%1 x %2 peças, linha vazia %3, coluna vazia %4)</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>o arquivo ficou menor do que era</translation>
    </message>
    <message>
        <source>a part lies outside the file</source>
        <translation>uma parte fica fora do arquivo</translation>
    </message>
    <message>
        <source>a puzzle file cannot have %1 bytes</source>
        <translation>um arquivo de quebra-cabeça não pode ter %1 bytes</translation>
    </message>
    <message>
        <source>the offsets %1 and %2 do not fit a file of %3 bytes</source>
        <translation>os deslocamentos %1 e %2 não cabem em um arquivo de %3 bytes</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read: it takes %2 bytes, more than the %3 a thumbnail may take</source>
        <translation>Não é possível ler a imagem "%1": ela ocupa %2 bytes, mais que os %3 que uma miniatura pode ocupar</translation>
    </message>
    <message>
        <source>the description takes %1 bytes</source>
        <translation>a descrição ocupa %1 bytes</translation>
    </message>
    <message>
        <source>The puzzle file %1 is damaged: %2</source>
        <translation>O arquivo de quebra-cabeça %1 está danificado: %2</translation>
    </message>
    <message>
        <source>The puzzle file %1 holds no thumbnail</source>
        <translation>O arquivo de quebra-cabeça %1 não contém miniatura</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the board has not been drawn</source>
        <translation>Não é possível salvar o arquivo de quebra-cabeça %1: o tabuleiro não foi desenhado</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the picture is %2 x %3 pixels, larger than the %4 pixels a side and %5 megapixels a puzzle can keep</source>
        <translation>Não é possível salvar o arquivo de quebra-cabeça %1: a imagem tem %2 x %3 pixels, mais que os %4 pixels de lado e %5 megapixels que um quebra-cabeça pode guardar</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the description takes %2 bytes, more than the %3 a puzzle can keep</source>
        <translation>Não é possível salvar o arquivo de quebra-cabeça %1: a descrição ocupa %2 bytes, mais que os %3 que um quebra-cabeça pode guardar</translation>
    </message>
    <message>
        <source>Cannot save the puzzle file %1: the puzzle is too large</source>
        <translation>Não é possível salvar o arquivo de quebra-cabeça %1: o quebra-cabeça é grande demais</translation>
    </message>
    <message>
        <source>Cannot write the puzzle file %1: the puzzle was not read from it</source>
        <translation>Não é possível gravar o arquivo de quebra-cabeça %1: o quebra-cabeça não foi lido dele</translation>
    </message>
    <message>
        <source>Cannot write the puzzle file %1: it is shorter than its header</source>
        <translation>Não é possível gravar o arquivo de quebra-cabeça %1: ele é menor que o próprio cabeçalho</translation>
    </message>
    <message>
        <source>the board's cells cannot be cycled</source>
        <translation>as peças do tabuleiro não podem ser deslocadas em ciclo</translation>
    </message>
    <message>
        <source>no sequence of shifts reaches the picture from this board</source>
        <translation>nenhuma sequência de deslocamentos leva deste tabuleiro à imagem</translation>
    </message>
    <message>
        <source>the board's cells are not the picture's (cell %1 at column %2, row %3)</source>
        <translation>as peças do tabuleiro não são as da imagem (peça %1 na coluna %2, linha %3)</translation>
    </message>
    <message>
        <source>the board's size is damaged</source>
        <translation>o tamanho do tabuleiro está danificado</translation>
    </message>
    <message>
        <source>the solver found no solution for this board</source>
        <translation>o solucionador não encontrou solução para este tabuleiro</translation>
    </message>
    <message>
        <source>An empty picture cannot be saved as JPEG.</source>
        <translation>Uma imagem vazia não pode ser salva como JPEG.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as JPEG: %1</source>
        <translation>Não é possível salvar a imagem como JPEG: %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>this is not a BMP file</source>
        <translation>este não é um arquivo BMP</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>o cabeçalho BMP está incompleto</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está truncado</translation>
    </message>
    <message>
        <source>the GIF file holds no picture</source>
        <translation>o arquivo GIF não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>the GIF file has no colour table</source>
        <translation>o arquivo GIF não tem tabela de cores</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>não há memória suficiente para ela</translation>
    </message>
    <message>
        <source>this is not a picture of a kind Quilora can open (%1)</source>
        <translation>este não é um tipo de imagem que o Quilora consiga abrir (%1)</translation>
    </message>
    <message>
        <source>Cannot create the mail outbox folder "%1".</source>
        <translation>Não é possível criar a pasta da caixa de saída de e-mail "%1".</translation>
    </message>
    <message>
        <source>Cannot create a folder in the mail outbox "%1".</source>
        <translation>Não é possível criar uma pasta na caixa de saída de e-mail "%1".</translation>
    </message>
    <message>
        <source>Cannot copy "%1" to the mail outbox "%2".</source>
        <translation>Não é possível copiar "%1" para a caixa de saída de e-mail "%2".</translation>
    </message>
    <message>
        <source>puzzle file</source>
        <translation>arquivo de quebra-cabeça</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>arquivo de configurações</translation>
    </message>
    <message>
        <source>The %1 %2 is not a regular file</source>
        <translation>O %1 %2 não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2</source>
        <translation>Não é possível ler o %1 %2</translation>
    </message>
    <message>
        <source>Cannot open the %1 %2</source>
        <translation>Não é possível abrir o %1 %2</translation>
    </message>
    <message>
        <source>Cannot write the %1 %2</source>
        <translation>Não é possível gravar o %1 %2</translation>
    </message>
    <message>
        <source>Cannot open the %1 %2 for writing</source>
        <translation>Não é possível abrir o %1 %2 para gravação</translation>
    </message>
    <message>
        <source>gift working copy</source>
        <translation>arquivo de trabalho do presente</translation>
    </message>
    <message>
        <source>gift package</source>
        <translation>pacote de presente</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Inédito</translation>
    </message>
    <message>
        <source>Unsolved</source>
        <translation>Não resolvido</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>arquivo de miniatura</translation>
    </message>
    <message>
        <source>library cache</source>
        <translation>cache da biblioteca</translation>
    </message>
    <message>
        <source>Obscure</source>
        <translation>Turvo</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Ultrassecreto</translation>
    </message>
    <message>
        <source>Low Resolution</source>
        <translation>Baixa resolução</translation>
    </message>
    <message>
        <source>Semi-</source>
        <translation>Semi-</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>arquivo de imagem</translation>
    </message>
    <message>
        <source>Dropped picture</source>
        <translation>Imagem arrastada</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Imagem colada</translation>
    </message>
    <message>
        <source>the picture's colours cannot be read</source>
        <translation>não é possível ler as cores da imagem</translation>
    </message>
    <message>
        <source>the PNG file is cut short or damaged</source>
        <translation>o arquivo PNG está truncado ou danificado</translation>
    </message>
    <message>
        <source>the %1 header cannot be read</source>
        <translation>não é possível ler o cabeçalho %1</translation>
    </message>
    <message>
        <source>the %1 header gives no size</source>
        <translation>o cabeçalho %1 não informa o tamanho</translation>
    </message>
    <message>
        <source>the %1 data is damaged or cut short (%2)</source>
        <translation>os dados %1 estão danificados ou truncados (%2)</translation>
    </message>
    <message>
        <source>the JPEG data is empty</source>
        <translation>os dados JPEG estão vazios</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read: %2</source>
        <translation>Não é possível ler a imagem "%1": %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>a imagem está vazia</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the %3 pixels a side and %4 megapixels that can be used</source>
        <translation>a imagem tem %1 x %2 pixels, mais que os %3 pixels de lado e %4 megapixels que podem ser usados</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the %3 x %4 allowed here</source>
        <translation>a imagem tem %1 x %2 pixels, mais que os %3 x %4 permitidos aqui</translation>
    </message>
    <message numerus="yes">
        <source> And %n more puzzles were left out.</source>
        <translation>
            <numerusform> E mais %n quebra-cabeça ficou de fora.</numerusform>
            <numerusform> E mais %n quebra-cabeças ficaram de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The help cannot be opened: the file %1 is missing.</source>
        <translation>Não é possível abrir a ajuda: o arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>The help cannot be opened: no program to show it was found.</source>
        <translation>Não é possível abrir a ajuda: nenhum programa para exibi-la foi encontrado.</translation>
    </message>
    <message>
        <source>The help lies in %1</source>
        <translation>A ajuda está em %1</translation>
    </message>
    <message>
        <source>Copy this path to the clipboard?</source>
        <translation>Copiar este caminho para a área de transferência?</translation>
    </message>
    <message>
        <source>A puzzle named "%1" already exists. Replace it?</source>
        <translation>Já existe um quebra-cabeça chamado "%1". Substituí-lo?</translation>
    </message>
    <message>
        <source>results file</source>
        <translation>arquivo de resultados</translation>
    </message>
    <message>
        <source>The %1 %2 is damaged</source>
        <translation>O %1 %2 está danificado</translation>
    </message>
    <message>
        <source>%1.

The file is kept as it is, so nothing in it is lost, and nothing is saved into it until it can be read. Rename it to start a new one.</source>
        <translation>%1.

O arquivo é mantido como está, para que nada nele se perca, e nada é salvo nele enquanto não puder ser lido. Renomeie-o para começar um novo.</translation>
    </message>
    <message>
        <source>the %1 file holds more data than a picture of its size needs</source>
        <translation>o arquivo %1 contém mais dados do que uma imagem desse tamanho precisa</translation>
    </message>
    <message>
        <source>decoding it takes longer than a picture of its size may</source>
        <translation>decodificá-la leva mais tempo do que uma imagem desse tamanho permite</translation>
    </message>
    <message>
        <source>the picture decoder failed on it</source>
        <translation>o decodificador de imagens falhou com ela</translation>
    </message>
    <message>
        <source>the picture decoder cannot be started (%1)</source>
        <translation>não é possível iniciar o decodificador de imagens (%1)</translation>
    </message>
<message>
        <source>Moves: %1 of par %2</source>
        <translation>Jogadas: %1 (par %2)</translation>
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
            <numerusform>%n jogada abaixo do par — um novo par para este quebra-cabeça</numerusform>
            <numerusform>%n jogadas abaixo do par — um novo par para este quebra-cabeça</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Under par by %n moves</source>
        <translation>
            <numerusform>%n jogada abaixo do par</numerusform>
            <numerusform>%n jogadas abaixo do par</numerusform>
        </translation>
    </message>
<message>
        <source>The file %1 is neither a picture nor a puzzle or a gift that Quilora can open</source>
        <translation>O arquivo %1 não é uma imagem, nem um quebra-cabeça, nem um presente que o Quilora consiga abrir</translation>
    </message>
<message>
        <source>decoding it needs more memory than a picture of its size may take</source>
        <translation>decodificá-la exige mais memória do que cabe a uma imagem desse tamanho</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged or uses a feature Quilora cannot read</source>
        <translation>a imagem HEIF está danificada ou usa um recurso que o Quilora não consegue ler</translation>
    </message>
    <message>
        <source>the picture is larger than the %1 pixels a side that can be used</source>
        <translation>a imagem é maior que os %1 pixels por lado que podem ser usados</translation>
    </message>
</context>
<context>
    <name>TOpenForm</name>
    <message>
        <source>Puzzle:</source>
        <translation>Quebra-cabeça:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Delete current puzzle</source>
        <translation>Excluir o quebra-cabeça atual</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Quebra-cabeças</translation>
    </message>
    <message>
        <source>The puzzles in the library; click a column title to sort by it</source>
        <translation>Os quebra-cabeças da biblioteca; clique no título de uma coluna para ordenar por ela</translation>
    </message>
    <message>
        <source>A double click chooses this puzzle</source>
        <translation>Clique duas vezes para escolher este quebra-cabeça</translation>
    </message>
    <message>
        <source>Puzzle name</source>
        <translation>Nome do quebra-cabeça</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Picture of the puzzle</source>
        <translation>Imagem do quebra-cabeça</translation>
    </message>
</context>
<context>
    <name>TPauseCover</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Press any key or click to go on</source>
        <translation>Pressione qualquer tecla ou clique para continuar</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TPrompts</name>
    <message>
        <source>Picture preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
</context>
<context>
    <name>TPuzzleTable</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efeito</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>column title: cell value</comment>
        <translation>%1: %2</translation>
    </message>
<message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par %1</source>
        <translation>
            <numerusform>%n jogada, par %1</numerusform>
            <numerusform>%n jogadas, par %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves, par not known</source>
        <translation>
            <numerusform>%n jogada, par desconhecido</numerusform>
            <numerusform>%n jogadas, par desconhecido</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows x columns of the board; "+" marks an added empty row or column: (3+)x(4+) is 3 rows and an empty one by 4 columns and an empty one</source>
        <translation>Linhas x colunas do tabuleiro; "+" indica uma linha vazia ou coluna vazia adicionada: (3+)x(4+) são 3 linhas e uma vazia por 4 colunas e uma vazia</translation>
    </message>
    <message>
        <source>The best solve: its moves over par, or its moves where no par is known</source>
        <translation>A melhor resolução: suas jogadas acima do par, ou suas jogadas quando o par não é conhecido</translation>
    </message>
    <message>
        <source>The fastest solve</source>
        <translation>A resolução mais rápida</translation>
    </message>
</context>
<context>
    <name>TQuiloraMainForm</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Novo...</translation>
    </message>
    <message>
        <source>Create new puzzle</source>
        <translation>Criar um novo quebra-cabeça</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open puzzle</source>
        <translation>Abrir quebra-cabeça</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save puzzle as</source>
        <translation>Salvar quebra-cabeça como</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit current puzzle</source>
        <translation>Editar o quebra-cabeça atual</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>Next Puzzle</source>
        <translation>Próximo quebra-cabeça</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Previous Puzzle</source>
        <translation>Quebra-cabeça anterior</translation>
    </message>
    <message>
        <source>&amp;Create...</source>
        <translation>&amp;Criar...</translation>
    </message>
    <message>
        <source>Create gift</source>
        <translation>Criar presente</translation>
    </message>
    <message>
        <source>&amp;Take...</source>
        <translation>&amp;Receber...</translation>
    </message>
    <message>
        <source>Take Gift</source>
        <translation>Receber presente</translation>
    </message>
    <message>
        <source>&amp;Save On Disk</source>
        <translation>&amp;Salvar no disco</translation>
    </message>
    <message>
        <source>Send By E-&amp;Mail</source>
        <translation>Enviar por e-&amp;mail</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Mais</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>Show actual size</source>
        <translation>Mostrar no tamanho real</translation>
    </message>
    <message>
        <source>&amp;Less</source>
        <translation>Me&amp;nos</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>&amp;Best Fit</source>
        <translation>Ajustar à &amp;janela</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>&amp;Auto Best Fit</source>
        <translation>Ajuste &amp;automático</translation>
    </message>
    <message>
        <source>Auto Best Fit</source>
        <translation>Ajustar à janela automaticamente</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grade</translation>
    </message>
    <message>
        <source>Show/Hide Grid</source>
        <translation>Mostrar/ocultar a grade</translation>
    </message>
    <message>
        <source>&amp;Initial Position</source>
        <translation>&amp;Posição inicial</translation>
    </message>
    <message>
        <source>&amp;Tangle</source>
        <translation>&amp;Embaralhar</translation>
    </message>
    <message>
        <source>Tangle Puzzle</source>
        <translation>Embaralhar o quebra-cabeça</translation>
    </message>
    <message>
        <source>&amp;Description...</source>
        <translation>De&amp;scrição...</translation>
    </message>
    <message>
        <source>View/Edit description</source>
        <translation>Ver/editar a descrição</translation>
    </message>
    <message>
        <source>Empty &amp;Row</source>
        <translation>&amp;Linha vazia</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Linha vazia</translation>
    </message>
    <message>
        <source>Empty &amp;Column</source>
        <translation>C&amp;oluna vazia</translation>
    </message>
    <message>
        <source>Empty column</source>
        <translation>Coluna vazia</translation>
    </message>
    <message>
        <source>&amp;SemiEffect</source>
        <translation>Semie&amp;feito</translation>
    </message>
    <message>
        <source>Do not apply the effect for selected cells</source>
        <translation>Não aplicar o efeito às peças selecionadas</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Show At Start</source>
        <translation>&amp;Mostrar ao iniciar</translation>
    </message>
    <message>
        <source>Show At Start</source>
        <translation>Mostrar ao iniciar</translation>
    </message>
    <message>
        <source>&amp;Obscure</source>
        <translation>&amp;Turvo</translation>
    </message>
    <message>
        <source>Obscure</source>
        <translation>Turvo</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escuro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>T&amp;ransparente</translation>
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
        <translation>&amp;Oculto</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Top &amp;Secret</source>
        <translation>&amp;Ultrassecreto</translation>
    </message>
    <message>
        <source>&amp;Low Resolution</source>
        <translation>&amp;Baixa resolução</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo the last move</source>
        <translation>Desfazer a última jogada</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo the move undone</source>
        <translation>Refazer a jogada desfeita</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>Show the next move</source>
        <translation>Mostrar a próxima jogada</translation>
    </message>
    <message>
        <source>Show &amp;Solution...</source>
        <translation>&amp;Mostrar solução...</translation>
    </message>
    <message>
        <source>Play the solution to the end</source>
        <translation>Reproduzir a solução até o fim</translation>
    </message>
    <message>
        <source>&amp;Paste Picture</source>
        <translation>&amp;Colar imagem</translation>
    </message>
    <message>
        <source>New puzzle from the picture on the clipboard</source>
        <translation>Novo quebra-cabeça a partir da imagem na área de transferência</translation>
    </message>
    <message>
        <source>&amp;Auto Tangle</source>
        <translation>&amp;Embaralhar automaticamente</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>Save &amp;Position</source>
        <translation>Salvar &amp;posição</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de status</translation>
    </message>
    <message>
        <source>&amp;Show example</source>
        <translation>&amp;Mostrar exemplo</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Quebra-cabeça</translation>
    </message>
    <message>
        <source>&amp;Gift</source>
        <translation>&amp;Presente</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>E&amp;ffect</source>
        <translation>E&amp;feito</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Row %1 moved</source>
        <translation>Linha %1 movida</translation>
    </message>
    <message>
        <source>Column %1 moved</source>
        <translation>Coluna %1 movida</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Nenhum quebra-cabeça</translation>
    </message>
    <message>
        <source>%1 columns by %2 rows</source>
        <translation>%1 colunas por %2 linhas</translation>
    </message>
    <message>
        <source>, solved</source>
        <translation>, resolvido</translation>
    </message>
    <message>
        <source>, edit mode</source>
        <translation>, modo de edição</translation>
    </message>
    <message>
        <source>; column %1, row %2, %3</source>
        <translation>; coluna %1, linha %2, %3</translation>
    </message>
    <message>
        <source>at home</source>
        <translation>no lugar</translation>
    </message>
    <message>
        <source>not at home</source>
        <translation>fora do lugar</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Jogada desfeita</translation>
    </message>
    <message>
        <source>Move redone</source>
        <translation>Jogada refeita</translation>
    </message>
    <message>
        <source>Moves and time of play</source>
        <translation>Jogadas e tempo de jogo</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Pause the game and cover the board</source>
        <translation>Pausar o jogo e cobrir o tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>Show the game on the whole screen</source>
        <translation>Mostrar o jogo na tela inteira</translation>
    </message>
    <message>
        <source>&amp;Resume Last Puzzle</source>
        <translation>&amp;Retomar o último quebra-cabeça</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>A&amp;nimações</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
<message>
        <source>S&amp;tatistics...</source>
        <translation>Es&amp;tatísticas...</translation>
    </message>
    <message>
        <source>Show your solves at a glance</source>
        <translation>Suas resoluções num relance</translation>
    </message>
</context>
<context>
    <name>TVictoryPanel</name>
    <message>
        <source>Solved!</source>
        <translation>Resolvido!</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Par: %1</translation>
    </message>
    <message>
        <source>Your first solve of this puzzle</source>
        <translation>Primeira vez que resolve este quebra-cabeça</translation>
    </message>
    <message>
        <source>A new best!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Recorde: %1</translation>
    </message>
    <message>
        <source>Par reached</source>
        <translation>Par alcançado</translation>
    </message>
    <message>
        <source>Puzzle solved</source>
        <translation>Quebra-cabeça resolvido</translation>
    </message>
    <message>
        <source>&amp;Next Puzzle</source>
        <translation>&amp;Próximo quebra-cabeça</translation>
    </message>
    <message>
        <source>Play &amp;Again</source>
        <translation>&amp;Jogar de novo</translation>
    </message>
    <message>
        <source>Tangle this puzzle and play it again</source>
        <translation>Embaralhar este quebra-cabeça e jogá-lo de novo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A picture-puzzle game: turn pictures into puzzles, solve them and send them to friends as gifts.</source>
        <translation>Um jogo de quebra-cabeça com imagens: transforme imagens em quebra-cabeças, resolva-os e envie-os de presente aos amigos.</translation>
    </message>
    <message>
        <source>On a Wayland desktop the game runs natively when Qt's Wayland platform (qt6-wayland) is installed, and through XWayland otherwise. To choose, start it with QT_QPA_PLATFORM=wayland or QT_QPA_PLATFORM=xcb (X11) in the environment, or with -platform wayland or -platform xcb.</source>
        <translation>Em um desktop Wayland, o jogo roda nativamente quando a plataforma Wayland do Qt (qt6-wayland) está instalada e, caso contrário, pelo XWayland. Para escolher, inicie-o com QT_QPA_PLATFORM=wayland ou QT_QPA_PLATFORM=xcb (X11) no ambiente, ou com -platform wayland ou -platform xcb.</translation>
    </message>
    <message>
        <source>A gift package (.qlg), whose puzzles are added to the library, or a puzzle file (.ql0), which is copied into the library and opened. A running game takes either over.</source>
        <translation>Um pacote de presente (.qlg), cujos quebra-cabeças são adicionados à biblioteca, ou um arquivo de quebra-cabeça (.ql0), que é copiado para a biblioteca e aberto. Se o jogo já estiver aberto, ele o recebe.</translation>
    </message>
</context>
<context>
    <name>TSolveChart</name>
    <message>
        <source>Solves per day</source>
        <translation>Resoluções por dia</translation>
    </message>
    <message>
        <source>No puzzles solved yet</source>
        <translation>Nenhum quebra-cabeça resolvido ainda</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solves, %2 moves over par, %3 each</source>
        <translation>
            <numerusform>%1: %n resolução, %2 jogadas acima do par, %3 cada</numerusform>
            <numerusform>%1: %n resoluções, %2 jogadas acima do par, %3 cada</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves over par</source>
        <translation>Jogadas acima do par</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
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
        <translation>nenhuma ainda</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <translation>
            <numerusform>%n quebra-cabeça</numerusform>
            <numerusform>%n quebra-cabeças</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n resolução</numerusform>
            <numerusform>%n resoluções</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Puzzles solved:</source>
        <translation>Quebra-cabeças resolvidos:</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Tempo total:</translation>
    </message>
    <message>
        <source>Best solve:</source>
        <translation>Melhor resolução:</translation>
    </message>
    <message>
        <source>Last solve:</source>
        <translation>Última resolução:</translation>
    </message>
    <message>
        <source>Your solves per day:</source>
        <translation>Suas resoluções por dia:</translation>
    </message>
    <message>
        <source>Puzzles solved</source>
        <translation>Quebra-cabeças resolvidos</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Tempo total</translation>
    </message>
    <message>
        <source>Best solve</source>
        <translation>Melhor resolução</translation>
    </message>
    <message>
        <source>Last solve</source>
        <translation>Última resolução</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>