#include "platform/state/text_controller.h"
