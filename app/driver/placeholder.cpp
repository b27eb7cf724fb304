// Placeholder so the driver library is never empty.
