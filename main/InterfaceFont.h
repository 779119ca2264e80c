#pragma once

// Makes the bundled interface font the application's, so that every machine
// draws the pages as the program does; the QML tests measure with it too.
// Needs the application object.
void useInterfaceFont();
