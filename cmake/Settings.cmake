# What an edition of the game is built with. The defaults are public and protect nothing.

set(TARVO_CIPHER_KEY "tarvo-dev-key-16" CACHE STRING "AES-128 key of the body container (16 bytes)")
set(TARVO_DATA_SALT "tarvo-data-salt" CACHE STRING "Salt of the request batch's signature (15 bytes)")
set(TARVO_CLIENT_SALT "tarvo-client-salt" CACHE STRING "Salt of the account forms' signature")
set(TARVO_ROUTER_URL "http://127.0.0.1:8470/router.php" CACHE STRING "Router used when the host names none")
set(TARVO_APP_VERSION "1.0.0" CACHE STRING "Version that the app reports")
set(TARVO_TALKINGDATA_ID "00000000000000000000000000000000" CACHE STRING "TalkingData application id")
set(TARVO_UMENG_KEY "000000000000000000000000" CACHE STRING "Umeng application key")
set(TARVO_FONT_FOLDER "/usr/share/fonts/truetype/lxgw-wenkai" CACHE PATH "Where the LXGW WenKai face is installed")

configure_file(base/BuildSettings.h.in generated/base/BuildSettings.h)
