/*
 * Builds the application before the form, then runs it on that form.
 */
#include "multiplication_sheet.h"

#include <forms/program.h>

int main(int argc, char* argv[])
{
    forms::Application application(argc, argv, QStringLiteral("Borlenda"));
    trainer::Form6 sheet;
    return application.run(sheet);
}
