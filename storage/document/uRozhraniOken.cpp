/*
 * Gives the window hooks their single definition, each starting out null or empty.
 */
#include "storage/document/uRozhraniOken.h"

IOknoZpravy *OknoZpravy = nullptr;
IParagrafy *Paragrafy = nullptr;
IOknaPolozek *OknaPolozek = nullptr;
// Calling this while empty throws std::bad_function_call, so callers must test it first.
std::function<QWidget *()> ActiveItemWindow;
IProjectTreeWindow *ProjectTreeWindow = nullptr;
IProjectProperties *ProjectProperties = nullptr;
IReportWindow *ReportWindow = nullptr;
IReportEditorWindow *ReportEditorWindow = nullptr;
IReportPageFrame *ReportPageFrame = nullptr;
std::function<int(const QString &)> TitleTextWidthPixels;
