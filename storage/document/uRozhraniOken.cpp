#include "storage/document/uRozhraniOken.h"

IOknoZpravy *OknoZpravy = nullptr;
IParagrafy *Paragrafy = nullptr;
TOknaPolozek *OknaPolozek = nullptr;
std::function<QWidget *()> ActiveItemWindow;
TProjectTreeWindow *ProjectTreeWindow = nullptr;
TProjectProperties *ProjectProperties = nullptr;
TReportWindow *ReportWindow = nullptr;
TReportEditorWindow *ReportEditorWindow = nullptr;
TReportPageFrame *ReportPageFrame = nullptr;
std::function<int(const QString &)> TitleTextWidthPixels;
