// A map module built for the interface before the painter's drawing of a page (version 1), as
// one left installed by an older program: it hands its reader to a loader of its own version
// only, so that the loader of today must refuse it rather than call what it does not have.
#include <QtGlobal>

class TMapReader;

extern "C" Q_DECL_EXPORT TMapReader *mittakaava_map_reader(int Version)
{
    // Never called through: a loader that took it would crash on it, which the test would see.
    static char Reader[64];
    return Version == 1 ? reinterpret_cast<TMapReader *>(Reader) : nullptr;
}
