/*
 * Runs the application object, which lives until exec() returns the process's exit code.
 */
#include "MainApplication.h"

int main(int argc, char *argv[])
{
    MainApplication app(argc, argv);
    return app.exec();
}
