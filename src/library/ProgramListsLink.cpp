#include "library/ProgramListsLink.h"

namespace {

BankPageLists* bankPage = nullptr;
LibrarianLists* librarian = nullptr;

} // namespace

BankPageLists* BankPageLists::current()
{
    return bankPage;
}

BankPageLists* BankPageLists::install(BankPageLists* lists)
{
    BankPageLists* previous = bankPage;
    bankPage = lists;
    return previous;
}

LibrarianLists* LibrarianLists::current()
{
    return librarian;
}

LibrarianLists* LibrarianLists::install(LibrarianLists* lists)
{
    LibrarianLists* previous = librarian;
    librarian = lists;
    return previous;
}
