#pragma once
// The public services the top bar and the dashboard menus offer as "useful
// links": government consultation pages by tag, and the page of changes of
// the running version. The government addresses are the installation's: each
// can be replaced through KELVOR_LINK_UTIL_<tag>; only http(s) ones open.

#include <QString>

#include <optional>

struct TLinkUtil
{
    QString Titulo;
    QString Url;
};

class TOtr_LinksUteis
{
public:
    TOtr_LinksUteis() = delete;

    // The window title and address of a tag; none for tags without a service
    // (5, 6 and unknown ones).
    static std::optional<TLinkUtil> Link(int pTag);
    // Opens the tag's page in the browser; false when there is none.
    static bool Abrir(int pTag);
};
