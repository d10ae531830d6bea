// Another instance of the program as far as the temporary files go: it runs
// the clean-up of left-behind files over the folder it is given, as a start
// or an open of a project there does, and prints how many went.
#include "platform/TempFiles.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    std::printf("%d\n", TempFiles::removeLeftBehind(QString::fromLocal8Bit(argv[1])));
    return 0;
}
