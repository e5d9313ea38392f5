// The browser build has no libstb to link: the Ogg Vorbis decoder is compiled here from the header of Debian's
// libstb-dev, which holds its code too.
#include <stb_vorbis.h>
