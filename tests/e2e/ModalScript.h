#pragma once

#include "shell/TestSeams.h"

#include <QDialog>
#include <functional>
#include <utility>

// While it lives, a modal transfer window is shown without blocking and the
// script runs on it (pressing its buttons, waiting for it to close).
class ModalScript {
public:
    explicit ModalScript(std::function<void(QDialog&)> script)
        : previous_(TestSeams::modalRun.current())
    {
        TestSeams::modalRun = [script = std::move(script)](QDialog& dialog) {
            dialog.show();
            script(dialog);
        };
    }
    ~ModalScript() { TestSeams::modalRun = previous_; }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

private:
    std::function<void(QDialog&)> previous_;
};
