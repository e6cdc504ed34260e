#include "platform/state/text_field_value.h"

#include "moc_text_field_value.cpp"
