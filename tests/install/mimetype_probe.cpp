// Prints the file type that the shared MIME database gives each file named on the command line,
// one per line, as a file manager would see it.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QMimeDatabase db;
    for (const QString& path : app.arguments().mid(1))
        std::printf("%s\n", qPrintable(db.mimeTypeForFile(path).name()));
    return 0;
}
