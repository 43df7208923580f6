// Names of the program's resources for the code that loads them. koyomaru.rc includes this
// file too, so it holds plain preprocessor definitions only.
#ifndef KOYOMARU_RESOURCES_RESOURCE_IDS_H_
#define KOYOMARU_RESOURCES_RESOURCE_IDS_H_

// The program icon: true colour from 16 to 256 px, 32x32 and 16x16 also in 256 and in 16
// colours. Other programs and the About box find it by this name.
#define KOYOMARU_RES_MAINICON "MAINICON"

// The tray icon's picture: true colour at 16, 20, 24, 32, 40 and 48 px, 16x16 also in 256 and in
// 16 colours.
#define KOYOMARU_RES_TRAYICON "TRAYICON"

// The string table of the version block: Japanese (0411), code page 932 (03A4).
#define KOYOMARU_RES_VERSION_TABLE "\\StringFileInfo\\041103A4\\"

#endif  // KOYOMARU_RESOURCES_RESOURCE_IDS_H_
