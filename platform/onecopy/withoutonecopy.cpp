// Where the program cannot tell its copies apart (a web browser's page, a
// build without X11): every start is a copy of its own.
#include "onecopy.h"

namespace OneCopy {

bool claim(Requests)
{
    return true;
}

void release()
{
}

} // namespace OneCopy
