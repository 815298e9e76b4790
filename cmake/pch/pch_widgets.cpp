void qs_pch_widgets_anchor() {}
