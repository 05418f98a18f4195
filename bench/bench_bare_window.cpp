// The floor of the start-up row: the least a Qt program does to show a
// picture in a window. It reads the picture, fits it into a main window of
// the game's first size, says "painted" at its first paint and ends, as the
// game does under QUILORA_QUIT_AFTER_FIRST_PAINT.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMetaObject>
#include <QPainter>
#include <QWidget>
#include <cstdio>

namespace
{
class TPictureView : public QWidget
{
public:
    explicit TPictureView(const QString &fileName) : FPicture(fileName) {}
    bool Loaded() const { return !FPicture.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const QSize fitted = FPicture.size().scaled(size(), Qt::KeepAspectRatio);
        if (FShown.size() != fitted)
            FShown = FPicture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, FShown);
        if (FPainted)
            return;
        FPainted = true;
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }

private:
    QImage FPicture, FShown;
    bool FPainted = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: bench_bare_window PICTURE\n", stderr);
        return 2;
    }
    QMainWindow window;
    auto *view = new TPictureView(QString::fromLocal8Bit(argv[1]));
    if (!view->Loaded()) {
        std::fprintf(stderr, "bench_bare_window: cannot read %s\n", argv[1]);
        return 1;
    }
    window.setCentralWidget(view);
    window.resize(960, 720);
    window.show();
    return application.exec();
}
