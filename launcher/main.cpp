/*
 * Makes the application first, then Form1, and exits with run()'s result.
 */
#include "journal_start.h"

#include <forms/program.h>

int main(int argc, char* argv[])
{
    forms::Application application(argc, argv, QStringLiteral("Trovask"));
    launcher::Form1 form;
    return application.run(form);
}
