/*
 * Starts the application and runs it on the main menu; the application is declared first because
 * Qt widgets need it while they live.
 */
#include "main_menu.h"
#include "program_forms.h"

#include <forms/program.h>

int main(int argc, char* argv[])
{
    forms::Application application(argc, argv, QStringLiteral("Журнал"));
    journal::Forms forms;
    return application.run(forms.menu());
}
