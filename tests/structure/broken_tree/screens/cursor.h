#pragma once

// Unlike SDL's cursors, these are drawn.
