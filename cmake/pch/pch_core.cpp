void qs_pch_core_anchor() {}
