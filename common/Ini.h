#pragma once

// SimpleIni with plain char storage: texts are UTF-8 bytes, keys match without
// regard to ASCII case and blanks around them are ignored, like the Windows ini
// reader. No wide-character converter is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
