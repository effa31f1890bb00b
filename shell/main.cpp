/*
 * Runs the event loop only after InitInstance succeeds; failure exits with 1.
 */
#include "keldaapp.h"

int main(int argc, char** argv)
{
    CKeldaApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
