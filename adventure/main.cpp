/*
 * Creates the application before the forms, whose widgets need it, and runs from the menu.
 */
#include "program_forms.h"
#include "signpost.h"

#include <forms/program.h>

int main(int argc, char* argv[])
{
    forms::Application application(argc, argv, QStringLiteral("Zelmorin"));
    adventure::Forms forms;
    return application.run(forms.menu());
}
