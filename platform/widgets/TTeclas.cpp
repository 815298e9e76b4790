#include "platform/widgets/TTeclas.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace {

// Keys whose codes are not the letter, digit or function-key runs.
constexpr std::array<std::pair<int, quint16>, 19> kTabela{{
    {Qt::Key_Backspace, VK::Back},   {Qt::Key_Tab, VK::Tab},       {Qt::Key_Backtab, VK::Tab},
    {Qt::Key_Return, VK::Return},    {Qt::Key_Enter, VK::Return},  {Qt::Key_Escape, VK::Escape},
    {Qt::Key_Space, VK::Space},      {Qt::Key_PageUp, VK::PageUp}, {Qt::Key_PageDown, VK::PageDown},
    {Qt::Key_End, VK::End},          {Qt::Key_Home, VK::Home},     {Qt::Key_Left, VK::Left},
    {Qt::Key_Up, VK::Up},            {Qt::Key_Right, VK::Right},   {Qt::Key_Down, VK::Down},
    {Qt::Key_Insert, VK::Insert},    {Qt::Key_Delete, VK::Delete}, {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
}};

} // namespace

quint16 TTeclas::DeQt(int pQtKey)
{
    if (pQtKey >= Qt::Key_F1 && pQtKey <= Qt::Key_F24)
        return quint16(VK::F1 + (pQtKey - Qt::Key_F1));
    if ((pQtKey >= Qt::Key_0 && pQtKey <= Qt::Key_9) || (pQtKey >= Qt::Key_A && pQtKey <= Qt::Key_Z))
        return quint16(pQtKey);
    if (pQtKey == Qt::Key_Alt)
        return 18;
    for (const auto &[qt, vk] : kTabela)
        if (qt == pQtKey)
            return vk;
    return 0;
}

int TTeclas::ParaQt(quint16 pVirtualKey)
{
    if (pVirtualKey >= VK::F1 && pVirtualKey < VK::F1 + 24)
        return Qt::Key_F1 + (pVirtualKey - VK::F1);
    if ((pVirtualKey >= '0' && pVirtualKey <= '9') || (pVirtualKey >= 'A' && pVirtualKey <= 'Z'))
        return pVirtualKey;
    if (pVirtualKey == 18)
        return Qt::Key_Alt;
    for (const auto &[qt, vk] : kTabela)
        if (vk == pVirtualKey)
            return qt;
    return 0;
}

quint16 TTeclas::DeEvento(const QKeyEvent &pEvento)
{
    return DeQt(pEvento.key());
}
