// Build tool: turns the icon's PNG into raw RGBA pixels, so that the program makes its window
// icon without decoding an image or scanning for image plugins at start-up.
//   icon_pixels mittakaava-32.png mittakaava-32.rgba      (one call per size)
#include <QFile>
#include <QImage>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QImage Image =
            QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGBA8888);
    QFile Out(QString::fromLocal8Bit(argv[2]));
    if (Image.isNull() || !Out.open(QIODevice::WriteOnly))
        return 1;
    // Row by row: the program reads the pixels back without padding between rows.
    for (int Y = 0; Y < Image.height(); ++Y)
        if (Out.write(reinterpret_cast<const char *>(Image.constScanLine(Y)), Image.width() * 4)
            != Image.width() * 4)
            return 1;
    return 0;
}
